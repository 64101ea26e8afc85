// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The writing pad's commands: ERASE, COPY and SAVE TO FILE.
#include "app/appinfo.h"
#include "app/writeideas.h"
#include "pad/textfile.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>
#include <unistd.h>

namespace {

bool mayWriteIn(const QString& folder)
{
    return !folder.isEmpty() && ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

// Where the first save starts: the working folder where the user may write there, as in a folder
// of their own that they started the program from; otherwise (started from a menu in a folder of
// the system's) their Documents folder, otherwise their home folder.
QString firstSaveFolder()
{
    const QString working = QDir::currentPath();
    if (mayWriteIn(working))
        return working;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (QFileInfo(documents).isDir() && mayWriteIn(documents))
        return documents;
    return QDir::homePath();
}

// The save dialog's file list as Qt's own model gives it, except that the header's first column
// shows one icon for good. The model hands the header a new blank picture on every paint, and Qt
// 6.4's pixmap cache keeps a key for every icon it has ever drawn, so each save dialog shown grew
// the program by about a kilobyte that never came back.
class OneHeaderIcon : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        const QVariant data = QIdentityProxyModel::headerData(section, orientation, role);
        if (role != Qt::DecorationRole || data.userType() != QMetaType::QImage)
            return data;
        if (m_icon.isNull())
            m_icon = QIcon(QPixmap::fromImage(qvariant_cast<QImage>(data)));
        return m_icon;
    }

private:
    mutable QIcon m_icon;
};

// The box's text as the user typed it. toPlainText() would also turn every no-break space into a
// plain one; here only the box's paragraph and line separators become line feeds.
QString typedText(const QPlainTextEdit* box)
{
    QString text = box->document()->toRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
}

} // namespace

void writeideas::Imgerase_Click()
{
    // Emptied through the cursor rather than setPlainText, so that the erase is one step of the
    // box's undo and Ctrl+Z brings the writing back after a slip of the mouse.
    QTextCursor cursor(Txttypewindow->document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
}

void writeideas::Imgcopy_Click()
{
    QGuiApplication::clipboard()->setText(typedText(Txttypewindow));
}

QFileDialog* writeideas::CommonDialog1()
{
    if (!m_saveDialog) {
        m_saveDialog = new QFileDialog(this);
        m_saveDialog->setObjectName(QStringLiteral("CommonDialog1"));
        // Qt's own dialog, the same on every desktop, rather than a native one.
        m_saveDialog->setOption(QFileDialog::DontUseNativeDialog);
        m_saveDialog->setAcceptMode(QFileDialog::AcceptSave);
        m_saveDialog->setFileMode(QFileDialog::AnyFile);
        m_saveDialog->setWindowModality(Qt::ApplicationModal);
        m_saveDialog->setProxyModel(new OneHeaderIcon(m_saveDialog));
        m_saveDialog->setDirectory(firstSaveFolder());
    }
    return m_saveDialog;
}

void writeideas::Imgsave_Click()
{
    saveWriting();
}

bool writeideas::saveWriting()
{
    QFileDialog* dialog = CommonDialog1();
    dialog->setNameFilter(QStringLiteral("Text Files(*.txt)"));
    dialog->selectNameFilter(QStringLiteral("Text Files(*.txt)"));
    const int answer = dialog->exec();
    // The dialog's overwrite question can leave no window active when it closes; give the
    // keyboard back to the writing.
    activateWindow();
    // A cancelled dialog reports no name, whatever name it still shows, so a cancel never
    // rewrites an earlier file.
    state.savename = answer == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
    if (state.savename.isEmpty())
        return false;

    QString reason;
    if (textfile::save(state.savename, typedText(Txttypewindow), &reason)) {
        // The next save starts in this file's folder with its name, also where a whole path was
        // typed into the name box, which the dialog itself would not follow.
        dialog->selectFile(state.savename);
        // What the box holds now is safe on disk; a change from here on makes it unsaved again.
        Txttypewindow->document()->setModified(false);
        return true;
    }
    const QString name = QDir::toNativeSeparators(state.savename);
    std::fprintf(stderr, "%s: could not save %s: %s\n", appinfo::name.data(), qPrintable(name),
                 qPrintable(reason));
    QMessageBox box(QMessageBox::Warning, appinfo::name,
                    QStringLiteral("Your writing could not be saved to %1.").arg(name),
                    QMessageBox::Ok, this);
    box.setInformativeText(
        QStringLiteral("%1\n\nYour writing is still in the typing box.").arg(reason));
    box.setObjectName(QStringLiteral("saveFailed"));
    box.exec();
    return false;
}
