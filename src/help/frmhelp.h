// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/form.h"

#include <QWidget>

class PictureButton;
class QPlainTextEdit;

// The help window: a few plain sentences on what the program is for, and an EXIT picture that
// closes it. It has no owner, so the main window stays usable while it is open.
class Frmhelp : public QWidget, public Form
{
    Q_OBJECT

public:
    explicit Frmhelp(QWidget* parent = nullptr);

    void Form_Load() override;
    void Image1_Click();

    // The help text as the load built it, whatever the user has typed into the box since.
    const QString& text() const { return helptext; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPlainTextEdit* Txthelp = nullptr;
    PictureButton* Image1 = nullptr;
    QString helptext;
};
