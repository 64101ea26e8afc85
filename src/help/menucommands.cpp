// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/menucommands.h"

#include "common/appinfo.h"
#include "common/undoablereplace.h"
#include "common/windowslot.h"
#include "help/frmhelp.h"

#include <QMessageBox>
#include <QPlainTextEdit>

// Parented to the window, so it is destroyed with it; the box is only pointed to, not owned.
MenuCommands::MenuCommands(QPlainTextEdit* firstWordsBox, QWidget* window)
    : QObject(window), m_firstWordsBox(firstWordsBox), m_window(window)
{
    setObjectName(QStringLiteral("menuCommands"));
}

void MenuCommands::help()
{
    Frmhelp* help = WindowSlot<Frmhelp>::get();
    showForm(help, help);
}

void MenuCommands::bugreport()
{
    // The text keeps its two spaces before the address as they stand.
    replaceUndoably(m_firstWordsBox,
                    QStringLiteral("send bug reports and suggestions to  ") + appinfo::bugAddress,
                    WhenFocused::Selected);
}

void MenuCommands::about()
{
    // A stack dialog with no icon, over the main window; exec blocks until OK is pressed, and the
    // box is gone on return.
    QMessageBox box(QMessageBox::NoIcon, appinfo::name,
                    QStringLiteral("BRELLIN version 1 ") + appinfo::credit, QMessageBox::Ok,
                    m_window);
    box.setDefaultButton(QMessageBox::Ok);
    box.setObjectName(QStringLiteral("about"));
    box.exec();
}
