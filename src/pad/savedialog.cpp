// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pad/savedialog.h"

#include <QFileInfo>
#include <QMessageBox>

SaveDialog::SaveDialog(QWidget* parent) : QFileDialog(parent)
{
    setOption(QFileDialog::DontConfirmOverwrite);
}

void SaveDialog::accept()
{
    // A folder is opened and a missing name refused by the dialog itself, as before.
    const QStringList files = selectedFiles();
    if (acceptMode() == QFileDialog::AcceptSave && !files.isEmpty()) {
        const QFileInfo file(files.constFirst());
        if (file.exists() && !file.isDir()) {
            QMessageBox question(
                QMessageBox::Warning, windowTitle(),
                tr("%1 already exists. Do you want to replace it?").arg(file.fileName()),
                QMessageBox::Yes | QMessageBox::No, this);
            question.setDefaultButton(QMessageBox::No);
            question.setObjectName(QStringLiteral("replaceQuestion"));
            if (question.exec() != QMessageBox::Yes)
                return;
            // As the toolkit's own question does after Yes: the answer stands, even where the
            // file has become something else meanwhile, which the save then reports.
            Q_EMIT filesSelected(files);
            Q_EMIT fileSelected(files.constFirst());
            QDialog::accept();
            return;
        }
    }
    QFileDialog::accept();
}
