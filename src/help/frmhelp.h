// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/form.h"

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

    QPlainTextEdit* Txthelp = nullptr;
    PictureButton* Image1 = nullptr;
    QString helptext;

protected:
    void closeEvent(QCloseEvent* event) override;
};
