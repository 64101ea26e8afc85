// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The writing pad's ERASE, COPY and SAVE TO FILE, through the real window, the real save dialog
// and the real clipboard.
#include "common/modaldriver.h"

#include "common/files.h"
#include "common/padfixture.h"

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QTreeView>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Collects what is written to standard error while it lives.
class StderrCapture
{
public:
    // Opens the temporary file first so that its handle exists to redirect into, and flushes
    // stderr so that output buffered before the capture is not swept into it.
    StderrCapture()
    {
        m_file.open();
        std::fflush(stderr);
        // Keeps a duplicate of the real stderr descriptor so that restore() can put it back after
        // dup2 points descriptor 2 at the file.
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }

    // Restores stderr before reading, which flushes whatever the C library still buffers into the
    // file, so the text is complete.
    QString text()
    {
        restore();
        // The writes went through the raw descriptor, so reading starts again from the file's
        // beginning.
        m_file.seek(0);
        return QString::fromUtf8(m_file.readAll());
    }

private:
    // Runs at most once: m_saved becomes -1 after the first call, so the destructor after text()
    // does nothing.
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    // -1 means there is nothing left to restore.
    int m_saved = -1;
};

// The text as the box holds it, where toPlainText() would turn a no-break space into a space.
QString heldText(const QPlainTextEdit* box)
{
    return box->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

} // namespace

class tst_Pad : public QObject
{
    Q_OBJECT

public:
    // The ways failedSaveLosesNothing prepares the folder before the save is tried.
    enum class Setup { Nothing, FolderIsAFile, Pipe, FolderDuringQuestion };
    // Registers the enum with the meta-object system so that it can serve as a QTest data column
    // and be printed in failure messages.
    Q_ENUM(Setup)

private Q_SLOTS:
    void saveWritesExactBytes_data();
    void saveWritesExactBytes();
    void theReplaceQuestionIsOneSentenceAndNoKeepsTheFile();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void failedSaveLosesNothing_data();
    void failedSaveLosesNothing();
    void eraseEmptiesOnlyTheBoxAndCanBeUndone();
    void copyPutsTheWholeTextOnTheClipboard_data();
    void copyPutsTheWholeTextOnTheClipboard();
    void saveDialogHeaderKeepsOneIcon();
};

void tst_Pad::saveWritesExactBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<QByteArray>("bytes");

    // A null array means no file is made beforehand; the test tells this apart from an empty file
    // with isNull(), not isEmpty().
    const QByteArray none;
    // Each line of the box is written with CR LF after it, the last line included, so an empty box
    // counts as one empty line.
    QTest::newRow("an empty box gives CR LF alone")
        << QString() << QStringLiteral("empty.txt") << none << QByteArray("\r\n");
    QTest::newRow("abc gives a b c CR LF")
        << QStringLiteral("abc") << QStringLiteral("abc.txt") << none << QByteArray("abc\r\n");
    // "abc\n" is two lines, "abc" and an empty one, and each gets its own CR LF.
    QTest::newRow("a text ending in a line break ends in CR LF twice")
        << QStringLiteral("abc\n") << QStringLiteral("end.txt") << none
        << QByteArray("abc\r\n\r\n");
    QTest::newRow("two lines get CR LF after each")
        << QStringLiteral("line1\nline2") << QStringLiteral("two.txt") << none
        << QByteArray("line1\r\nline2\r\n");
    QTest::newRow("a longer existing file is replaced whole")
        << QStringLiteral("new") << QStringLiteral("old.txt")
        << QByteArray("an earlier and much longer text\r\nwith a second line\r\n")
        << QByteArray("new\r\n");
    QTest::newRow("a name without an extension is used as it is")
        << QStringLiteral("abc") << QStringLiteral("notes") << none << QByteArray("abc\r\n");
    QTest::newRow("text beyond ASCII is UTF-8 without a byte-order mark")
        << QStringLiteral("caf\u00E9 \u2013 \u2713 \U0001F600") << QStringLiteral("utf8.txt")
        << none << QByteArray("caf\xC3\xA9 \xE2\x80\x93 \xE2\x9C\x93 \xF0\x9F\x98\x80\r\n");
    QTest::newRow("a no-break space stays a no-break space")
        << QStringLiteral("a\u00A0b") << QStringLiteral("nbsp.txt") << none
        << QByteArray("a\xC2\xA0"
                      "b\r\n");
}

void tst_Pad::saveWritesExactBytes()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QByteArray, existing);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // Only a file that is already there makes the save ask the replace question, so the driver
    // expects that question only in this case.
    if (!existing.isNull())
        QVERIFY(writeFile(path, existing));
    Pad p;
    p.type(text);

    ModalDriver driver;
    // The expectations are queued in the order the modals appear: first the save dialog, then the
    // replace question.
    driver.expectSaveDialog(dir.path(), name);
    if (!existing.isNull())
        driver.expectReplaceQuestion();
    p.pad.save();

    QVERIFY_MODALS_ANSWERED(driver);
    // After a successful save, the pad remembers the full path, the folder included.
    QCOMPARE(p.pad.savename(), path);
    QVERIFY(!p.pad.hasUnsavedWriting());
    QCOMPARE(readAll(path), bytes);
    // Nothing else in the folder: no ".txt" added, no temporary file left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{name});
    // The save must not change what the box holds.
    QCOMPARE(heldText(p.box), text);
}

void tst_Pad::theReplaceQuestionIsOneSentenceAndNoKeepsTheFile()
{
    // One sentence, so that a screen reader reads it whole: the toolkit's own question had a
    // line break, and Orca read it only to there. Its buttons and default are the toolkit's.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lighthouse.txt"));
    QVERIFY(writeFile(path, "the keeper's log\r\n"));
    Pad p;
    p.type(QStringLiteral("new"));

    ModalDriver driver;
    SeenBox question;
    driver.expectSaveDialog(dir.path(), QStringLiteral("lighthouse.txt"));
    // Answering No does not end the save: the save dialog is shown again, and cancelling it is
    // what makes save() return false.
    driver.expectMessageBox(QMessageBox::No, QStringLiteral("replaceQuestion"), &question);
    driver.expectSaveDialogCancelled();
    QVERIFY(!p.pad.save());

    QVERIFY_MODALS_ANSWERED(driver);
    QCOMPARE(question.text,
             QStringLiteral("lighthouse.txt already exists. Do you want to replace it?"));
    QCOMPARE(question.icon, QMessageBox::Warning);
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.defaultButton, QMessageBox::No);
    QCOMPARE(readAll(path), QByteArray("the keeper's log\r\n"));
    // The file kept its old content, so the typed text still counts as writing not saved.
    QVERIFY(p.pad.hasUnsavedWriting());
}

void tst_Pad::cancelWritesNothing_data()
{
    QTest::addColumn<bool>("savedBefore");
    QTest::newRow("a first save that is cancelled") << false;
    QTest::newRow("a cancel after a save, with the earlier name still in the dialog") << true;
}

void tst_Pad::cancelWritesNothing()
{
    QFETCH(bool, savedBefore);
    QTemporaryDir dir;
    const QString earlier = dir.filePath(QStringLiteral("earlier.txt"));
    Pad p;
    p.type(QStringLiteral("first draft"));
    // In the second row a real save comes first, so the dialog already holds a folder and a file
    // name when it is cancelled.
    if (savedBefore) {
        ModalDriver driver;
        driver.expectSaveDialog(dir.path(), QStringLiteral("earlier.txt"));
        p.pad.save();
        QVERIFY_MODALS_ANSWERED(driver);
        QCOMPARE(readAll(earlier), QByteArray("first draft\r\n"));
    }
    p.type(QStringLiteral("second draft"));
    // Taken after the earlier save, so only what the cancelled save might write is compared.
    const QStringList before = snapshot(dir.path());

    QStringList filters;
    QString shownFolder;
    QStringList shownFiles;
    ModalDriver driver;
    // Records what the dialog shows at the moment it opens, then rejects it as a cancel would.
    driver.expect<QFileDialog>([&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        shownFolder = dialog->directory().absolutePath();
        shownFiles = dialog->selectedFiles();
        dialog->reject();
    });
    p.pad.save();

    QVERIFY_MODALS_ANSWERED(driver);
    // In both rows a cancel leaves the pad with no save name, even when an earlier save had set
    // one.
    QVERIFY(p.pad.savename().isEmpty());
    QCOMPARE(snapshot(dir.path()), before);
    // The dialog offers exactly one filter, written with no space before the parenthesis.
    QCOMPARE(filters, QStringList{QStringLiteral("Text Files(*.txt)")});
    if (savedBefore) {
        // The one dialog remembers its folder and still holds the earlier name: the cancel is
        // what keeps that file from being rewritten.
        QCOMPARE(shownFolder, QDir(dir.path()).absolutePath());
        QCOMPARE(shownFiles, QStringList{earlier});
    }
}

void tst_Pad::failedSaveLosesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a folder that does not exist")
        << QStringLiteral("missing/notes.txt") << Setup::Nothing
        << QStringLiteral("No such file or directory");
    QTest::newRow("a name whose folder is a regular file")
        << QStringLiteral("plain.txt/notes.txt") << Setup::FolderIsAFile
        << QStringLiteral("Not a directory");
    QTest::newRow("a named pipe in the file's place")
        << QStringLiteral("pipe.txt") << Setup::Pipe << QStringLiteral("not a regular file");
    QTest::newRow("a file that became a folder while the dialog asked to replace it")
        << QStringLiteral("notes.txt") << Setup::FolderDuringQuestion
        << QStringLiteral("it is a folder");
}

void tst_Pad::failedSaveLosesNothing()
{
    QFETCH(QString, name);
    QFETCH(Setup, setup);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // Each setup makes the write fail in a different way; Nothing leaves the folder "missing"
    // absent.
    switch (setup) {
    case Setup::Nothing:
        break;
    case Setup::FolderIsAFile:
        QVERIFY(writeFile(dir.filePath(QStringLiteral("plain.txt")), "kept as it is\r\n"));
        break;
    case Setup::Pipe:
        // A FIFO at the target path exists, so the save asks to replace it and then has to refuse
        // it as not a regular file.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        break;
    case Setup::FolderDuringQuestion:
        QVERIFY(writeFile(path, "replaced by a folder\r\n"));
        break;
    }
    const QString text = QStringLiteral("Every word of this\nmust stay in the box.");
    Pad p;
    p.type(text);
    // Not const: the FolderDuringQuestion callback takes the snapshot again after it changes the
    // folder on purpose.
    QStringList before = snapshot(dir.path());

    QString warning;
    ModalDriver driver;
    driver.expectSaveDialog(dir.path(), name);
    if (setup == Setup::Pipe)
        driver.expectReplaceQuestion();
    if (setup == Setup::FolderDuringQuestion) {
        // Runs while the question is on screen, after the file was checked but before the write,
        // and swaps the file for a folder that holds a file.
        driver.expectReplaceQuestion([&] {
            QFile::remove(path);
            QDir(dir.path()).mkdir(name);
            writeFile(QDir(path).filePath(QStringLiteral("inside.txt")), "in the folder\r\n");
            before = snapshot(dir.path());
        });
    }
    driver.expectSaveWarning(&warning);
    // Made just before the save and read just after it, so only what the save writes to stderr is
    // collected.
    StderrCapture stderrText;
    p.pad.save();
    const QString written = stderrText.text();

    QVERIFY_MODALS_ANSWERED(driver);
    // Even a failed save keeps the chosen path as the save name.
    QCOMPARE(p.pad.savename(), path);
    QVERIFY(p.pad.hasUnsavedWriting());
    // The warning shows the path with native separators and names the cause.
    QVERIFY2(warning.contains(QDir::toNativeSeparators(path)), qPrintable(warning));
    QVERIFY2(warning.contains(reason), qPrintable(warning));
    // The same failure is also written to stderr, in the form "could not save <path>: <reason>".
    QVERIFY2(written.contains(QStringLiteral("could not save %1: ").arg(path)),
             qPrintable(written));
    QVERIFY2(written.contains(reason), qPrintable(written));
    QCOMPARE(heldText(p.box), text);
    // A failed save leaves the folder as it was: no partial file and no temporary file.
    QCOMPARE(snapshot(dir.path()), before);
}

void tst_Pad::eraseEmptiesOnlyTheBoxAndCanBeUndone()
{
    Pad p;
    // The window is shown and exposed so that the Ctrl+Z key click reaches the focused box.
    p.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.window));
    p.type(QStringLiteral("first line\nsecond line"));
    p.box->setFocus();
    // Set beforehand so the check below shows that erase does not cut the text to the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("on the clipboard"));

    p.pad.erase();
    QCOMPARE(p.box->toPlainText(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("on the clipboard"));
    // Ctrl+Z can still bring it back, so it is writing not saved.
    QVERIFY(p.pad.hasUnsavedWriting());

    // A second erase on an empty box; the single Ctrl+Z below still restores the whole text, so
    // this erase left no undo step in front of the first erase's.
    p.pad.erase();
    QCOMPARE(p.box->toPlainText(), QString());

    QTest::keyClick(p.box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(p.box->toPlainText(), QStringLiteral("first line\nsecond line"));
}

void tst_Pad::copyPutsTheWholeTextOnTheClipboard_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("an empty box gives the empty text") << QString();
    QTest::newRow("every line and the last line break are copied")
        << QStringLiteral("line one\n  line two\t\n");
    QTest::newRow("a no-break space stays a no-break space") << QStringLiteral("a\u00A0b");
}

void tst_Pad::copyPutsTheWholeTextOnTheClipboard()
{
    QFETCH(QString, text);
    Pad p;
    p.type(text);
    // A different text is put on the clipboard first, so a copy that did nothing would fail the
    // check, the empty row included.
    QGuiApplication::clipboard()->setText(QStringLiteral("something copied earlier"));

    p.pad.copy();

    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    // Copying leaves the box as it was.
    QCOMPARE(heldText(p.box), text);
}

void tst_Pad::saveDialogHeaderKeepsOneIcon()
{
    // Qt 6.4's pixmap cache keeps a key for every icon it has drawn, even after it drops the
    // picture: a header that hands out a new picture on every paint grew the program by about a
    // kilobyte with every save dialog shown.
    Pad p;
    // The save dialog is a Qt widget dialog, and its file list is the QTreeView that carries the
    // object name "treeView".
    const auto* view = p.pad.CommonDialog1()->findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(view);
    // The icon as the header makes it from what the model gives.
    const auto headerIcon = [view] {
        const QVariant decoration =
            view->model()->headerData(0, Qt::Horizontal, Qt::DecorationRole);
        const QIcon icon = qvariant_cast<QIcon>(decoration);
        return icon.isNull() ? QIcon(qvariant_cast<QPixmap>(decoration)) : icon;
    };
    // Two header queries must give the same cache key, so the model has to hand back one icon each
    // time, not a newly made one.
    QCOMPARE(headerIcon().cacheKey(), headerIcon().cacheKey());
}

QTEST_MAIN(tst_Pad)
#include "tst_pad.moc"
