// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pad/writingpad.h"

#include "common/appinfo.h"
#include "common/errorline.h"
#include "common/textchange.h"
#include "common/typedtext.h"
#include "common/undoablereplace.h"
#include "pad/filedialogs.h"
#include "pad/textfile.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

WritingPad::WritingPad(QPlainTextEdit* box, QWidget* window)
    : QObject(window), m_box(box), m_window(window)
{
    setObjectName(QStringLiteral("pad"));
    connect(box->document(), &QTextDocument::contentsChange, this,
            [this](int, int removed, int added) {
                if (textchange::isTextChange(m_box->document(), removed, added))
                    Q_EMIT writingChanged();
            });
}

void WritingPad::erase()
{
    m_erasedWasSaved = !m_box->document()->isEmpty() && !m_box->document()->isModified();
    // Emptied through the cursor rather than setPlainText, so that the erase is one step of the
    // box's undo and Ctrl+Z brings the writing back after a slip of the mouse.
    QTextCursor cursor(m_box->document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
}

void WritingPad::copy()
{
    QGuiApplication::clipboard()->setText(typedText(m_box));
}

bool WritingPad::hasUnsavedWriting() const
{
    // The document's own flag: a save clears it, and every change to the text sets it again. A
    // box that was emptied counts too, since Ctrl+Z can still bring back what was in it; a box
    // that never held anything does not.
    return m_box->document()->isModified();
}

bool WritingPad::isEmpty() const
{
    return m_box->document()->isEmpty();
}

void WritingPad::takeOpened(const QString& path, const QString& text)
{
    // One step of the box's undo, so that Ctrl+Z brings back what it held before.
    replaceUndoably(m_box, text);
    m_box->document()->setModified(false);
    m_erasedWasSaved = false;
    m_file = path;
    // The next save offers this file, in its folder.
    CommonDialog1()->selectFile(path);
    Q_EMIT opened(path);
}

QFileDialog* WritingPad::CommonDialog1()
{
    if (!m_dialog)
        m_dialog =
            filedialogs::make(m_window, QStringLiteral("CommonDialog1"), QFileDialog::AcceptSave);
    return m_dialog;
}

bool WritingPad::save()
{
    QFileDialog* dialog = CommonDialog1();
    dialog->setNameFilter(QStringLiteral("Text Files(*.txt)"));
    dialog->selectNameFilter(QStringLiteral("Text Files(*.txt)"));
    const bool accepted = filedialogs::exec(dialog, m_window);
    // A cancelled dialog reports no name, whatever name it still shows, so a cancel never
    // rewrites an earlier file.
    m_savename = accepted ? dialog->selectedFiles().value(0) : QString();
    m_lastSaveWrote = false;
    if (m_savename.isEmpty())
        return false;

    QString reason;
    if (textfile::save(m_savename, typedText(m_box), &reason)) {
        // The next save starts in this file's folder with its name, also where a whole path was
        // typed into the name box, which the dialog itself would not follow.
        dialog->selectFile(m_savename);
        // What the box holds now is safe on disk; a change from here on makes it unsaved again.
        m_box->document()->setModified(false);
        m_lastSaveWrote = true;
        m_file = m_savename;
        Q_EMIT saved(m_savename);
        return true;
    }
    const QString name = QDir::toNativeSeparators(m_savename);
    printErrorLine(QStringLiteral("could not save %1: %2").arg(name, reason));
    QMessageBox box(QMessageBox::Warning, appinfo::name,
                    QStringLiteral("Your writing could not be saved to %1.").arg(name),
                    QMessageBox::Ok, m_window);
    box.setInformativeText(
        QStringLiteral("%1\n\nYour writing is still in the typing box.").arg(reason));
    box.setObjectName(QStringLiteral("saveFailed"));
    box.exec();
    return false;
}
