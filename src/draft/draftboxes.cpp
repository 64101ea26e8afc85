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
    // Deleted when closed, so nothing else needs to free it.
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->setObjectName(QStringLiteral("draftBroughtBack"));
    // The box is the connection's context, so the slot never runs once the box is destroyed.
    QObject::connect(shown, &QDialog::finished, box, [box] {
        box->moveCursor(QTextCursor::End);
        box->setFocus(Qt::OtherFocusReason);
    });
    // open() shows the box window-modal and returns at once.
    shown->open();
}

} // namespace draftboxes
