// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu commands: Help, Bugreport and About.
#include "app/appinfo.h"
#include "app/windowslot.h"
#include "app/writeideas.h"
#include "help/frmhelp.h"

#include <QMessageBox>
#include <QPlainTextEdit>

void writeideas::mnuhelp_Click()
{
    Frmhelp* help = WindowSlot<Frmhelp>::get();
    showForm(help, help);
}

void writeideas::mnubugreport_Click()
{
    txtfirstwds->setPlainText(QStringLiteral("send bug reports and suggestions to  ") +
                              appinfo::bugAddress);
}

void writeideas::mnuabout_Click()
{
    QMessageBox box(QMessageBox::NoIcon, appinfo::name,
                    QStringLiteral("BRELLIN version 1 ") + appinfo::credit, QMessageBox::Ok, this);
    box.setDefaultButton(QMessageBox::Ok);
    box.setObjectName(QStringLiteral("about"));
    box.exec();
}
