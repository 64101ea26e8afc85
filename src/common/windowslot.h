// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

// The one program-wide place that holds a window class's one instance. The slot stays empty until
// the window is first needed; whoever needs it first creates it.
template <typename Window> class WindowSlot
{
public:
    static Window* get()
    {
        if (!s_instance)
            s_instance = new Window;
        return s_instance;
    }
    static Window* peek() { return s_instance; }
    static bool isEmpty() { return s_instance.isNull(); }
    // Empties the slot; the instance is destroyed once control is back in the event loop, so a
    // window may release itself from inside its own handler.
    static void release()
    {
        if (s_instance)
            s_instance->deleteLater();
        s_instance = nullptr;
    }

private:
    static inline QPointer<Window> s_instance;
};
