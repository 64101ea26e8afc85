// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/frmhelp.h"

#include "common/fonts.h"
#include "common/picturebutton.h"
#include "common/textboxaccessible.h"
#include "help/helptext.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QShortcut>

// Builds every widget at a fixed size and place; the box stays empty here, and Form_Load puts the
// help text into it each time the window is loaded.
Frmhelp::Frmhelp(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frmhelp"));
    // Qt::Window makes it a top-level window of its own even when it is given a parent.
    setWindowFlags(Qt::Window);
    setWindowTitle(QStringLiteral("HELP!"));
    resize(662, 491);

    QPalette palette = this->palette();
    // The pale yellow only shows because automatic background filling is switched on below.
    palette.setColor(QPalette::Window, QColor(255, 255, 128));
    setPalette(palette);
    setAutoFillBackground(true);

    Txthelp = new QPlainTextEdit(this);
    Txthelp->setObjectName(QStringLiteral("Txthelp"));
    Txthelp->setGeometry(8, 8, 649, 425);
    Txthelp->setFont(fonts::uiFont(12, true));
    Txthelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Txthelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Txthelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves focus on instead of typing a tab, so a keyboard user can leave the box for the
    // EXIT picture.
    Txthelp->setTabChangesFocus(true);
    Txthelp->setAccessibleName(QStringLiteral("Help"));
    textboxaccessible::attach(Txthelp);

    Image1 = new PictureButton(QStringLiteral(":/assets/exit.jpg"), false, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 432, 111, 53);
    Image1->setAccessibleName(QStringLiteral("Exit help"));
    connect(Image1, &PictureButton::clicked, this, &Frmhelp::Image1_Click);
    // Escape closes the window as its EXIT picture does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &Frmhelp::Image1_Click);
    // The picture's accessible description names the key in the platform's own spelling, so a
    // screen reader tells of the Escape shortcut.
    Image1->setAccessibleDescription(escape->key().toString(QKeySequence::NativeText));

    Txthelp->setFocus();
}

void Frmhelp::Form_Load()
{
    // Cleared first so that a second load does not add the text after the first.
    helptext = QString();
    // Each line gets a CR LF ending, so the box shows one sentence a paragraph and the text ends
    // with a line break.
    for (const QString& line : helptext::lines())
        helptext += line + QStringLiteral("\r\n");
    Txthelp->setPlainText(helptext);
    Txthelp->setFocus();
}

void Frmhelp::Image1_Click()
{
    close();
}

void Frmhelp::closeEvent(QCloseEvent* event)
{
    // Closed, not destroyed: the window stays in its slot, and its load fills the box with the
    // help text again when it is shown next.
    QWidget::closeEvent(event);
    markUnloaded();
}
