// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "draft/draftboxes.h"

#include "common/appinfo.h"

#include <QMessageBox>
#include <QPlainTextEdit>

namespace draftboxes {

void showBroughtBack(QWidget* window, const QString& message, QPlainTextEdit* box)
{
    auto* shown =
        new QMessageBox(QMessageBox::Information, appinfo::name, message, QMessageBox::Ok, window);
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->setObjectName(QStringLiteral("draftBroughtBack"));
    QObject::connect(shown, &QDialog::finished, box, [box] {
        box->moveCursor(QTextCursor::End);
        box->setFocus(Qt::OtherFocusReason);
    });
    shown->open();
}

void showWarning(QWidget* window, const QString& message)
{
    auto* box =
        new QMessageBox(QMessageBox::Warning, appinfo::name, message, QMessageBox::Ok, window);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_ShowWithoutActivating);
    box->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("draftProblem"));
    box->show();
}

} // namespace draftboxes
