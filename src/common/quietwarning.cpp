// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/quietwarning.h"

#include "common/appinfo.h"

#include <QMessageBox>

void showQuietWarning(QWidget* window, const QString& message, const QString& objectName)
{
    // Parented to the window, so it opens over it and is deleted with it if the window goes first.
    auto* box =
        new QMessageBox(QMessageBox::Warning, appinfo::name, message, QMessageBox::Ok, window);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    // Nothing keeps the pointer, so closing the box is what deletes it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(objectName);
    box->show();
}
