// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A window that is "loaded" the first time it is shown and "unloaded" when it is closed. Showing
// a window that is not loaded runs its Form_Load first, so a window that is closed and shown
// again starts afresh while its object lives on in its slot.
class Form
{
public:
    virtual ~Form() = default;
    virtual void Form_Load() = 0;

protected:
    void markUnloaded() { m_loaded = false; }

private:
    friend void showForm(QWidget* window, Form* form, bool maximized);
    friend void loadForm(Form* form);
    bool m_loaded = false;
};

// Loads a window without showing it: the start-up does this for the main window.
inline void loadForm(Form* form)
{
    if (!form->m_loaded) {
        form->m_loaded = true;
        form->Form_Load();
    }
}

// Shows a window modeless, loading it first where needed, and brings it to the front.
inline void showForm(QWidget* window, Form* form, bool maximized = false)
{
    loadForm(form);
    if (maximized)
        window->showMaximized();
    else
        window->show();
    window->raise();
    window->activateWindow();
}
