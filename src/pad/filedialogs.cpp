// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pad/filedialogs.h"

#include "pad/oneheadericon.h"
#include "pad/savedialog.h"
#include "pad/savefolder.h"

#include <QAbstractItemView>
#include <QCompleter>

namespace filedialogs {

QFileDialog* make(QWidget* window, const QString& objectName, QFileDialog::AcceptMode mode)
{
    // The save dialog asks its own question before it replaces a file.
    QFileDialog* dialog =
        mode == QFileDialog::AcceptSave ? new SaveDialog(window) : new QFileDialog(window);
    dialog->setObjectName(objectName);
    // Qt's own dialog, the same on every desktop, rather than a native one.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                        : QFileDialog::ExistingFile);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setProxyModel(new OneHeaderIcon(dialog));
    dialog->setDirectory(firstSaveFolder());
    return dialog;
}

bool exec(QFileDialog* dialog, QWidget* window)
{
    const int answer = dialog->exec();
    // The list of names that match what was typed belongs to the dialog, which is kept, and
    // outlives it on screen where Return closed the dialog while the list was up: it would
    // take the next keys meant for the writing.
    for (QCompleter* completer : dialog->findChildren<QCompleter*>())
        if (completer->popup()->isVisible())
            completer->popup()->hide();
    // The dialog's overwrite question can leave no window active when it closes; give the
    // keyboard back to the writing.
    window->activateWindow();
    return answer == QDialog::Accepted;
}

} // namespace filedialogs
