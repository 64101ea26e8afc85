// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pad/opener.h"

#include "common/appinfo.h"
#include "common/errorline.h"
#include "pad/filedialogs.h"
#include "pad/leavingquestion.h"
#include "pad/textreader.h"
#include "pad/writingpad.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// Both the filter list and the preselected filter use this string, so they match exactly.
const QString textFiles = QStringLiteral("Text Files(*.txt)");

// Writes the failure to standard error, then shows a modal warning; a reason of "permission
// denied" reads "Permission denied." with its first letter raised.
void reportFailure(const QString& path, const QString& reason, QWidget* window)
{
    const QString name = QDir::toNativeSeparators(path);
    printErrorLine(QStringLiteral("could not open %1: %2").arg(name, reason));
    QMessageBox box(QMessageBox::Warning, appinfo::name,
                    QStringLiteral("The file %1 could not be opened.").arg(name), QMessageBox::Ok,
                    window);
    box.setInformativeText(QStringLiteral("%1%2.\n\nYour writing and the prompts are as they were.")
                               .arg(reason.left(1).toUpper(), reason.mid(1)));
    box.setObjectName(QStringLiteral("openFailed"));
    box.exec();
}

} // namespace

Opener::Opener(WritingPad* pad, QWidget* window) : QObject(window), m_pad(pad), m_window(window)
{
    setObjectName(QStringLiteral("opener"));
    // The next open starts in the folder of the last save; a dialog not yet made starts there.
    connect(pad, &WritingPad::saved, this, [this](const QString& path) {
        m_lastFolder = QFileInfo(path).absolutePath();
        if (m_dialog)
            m_dialog->setDirectory(m_lastFolder);
    });
}

QFileDialog* Opener::openDialog()
{
    // Made once; the filters are set only here, and a folder from an earlier save overrides the
    // starting folder that make gave it.
    if (!m_dialog) {
        m_dialog =
            filedialogs::make(m_window, QStringLiteral("openDialog"), QFileDialog::AcceptOpen);
        m_dialog->setNameFilters({textFiles, QStringLiteral("All files (*)")});
        m_dialog->selectNameFilter(textFiles);
        if (!m_lastFolder.isEmpty())
            m_dialog->setDirectory(m_lastFolder);
    }
    return m_dialog;
}

std::optional<QString> Opener::open()
{
    // Only Stay stops here; NothingAtStake, Saved and LetGo all go on to the dialog.
    if (leavingquestion::ask(*m_pad, m_window, leavingquestion::Purpose::Open) ==
        leavingquestion::Answer::Stay)
        return std::nullopt;
    QFileDialog* dialog = openDialog();
    if (!filedialogs::exec(dialog, m_window))
        return std::nullopt;
    // value(0) gives an empty string where the list is empty, which ends the open.
    const QString path = dialog->selectedFiles().value(0);
    if (path.isEmpty())
        return std::nullopt;
    // Where a whole path was typed, the next open starts in its folder all the same.
    dialog->setDirectory(QFileInfo(path).absolutePath());

    // The file is read in full before the pad is touched, so a failed read leaves the box and its
    // draft as they were.
    const textreader::Result read = textreader::read(path);
    if (read.status != textreader::Result::Status::Ok) {
        reportFailure(path, read.reason, m_window);
        return std::nullopt;
    }
    m_pad->takeOpened(path, read.text);
    return path;
}
