// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Open on the main window, through the real open dialog: the file's text takes the typing box's
// place as saved writing, the leaving question comes first where writing is at stake, a piece
// saved by Brellin brings its prompts back, and a file that cannot be opened changes nothing.
#include "common/appfixture.h"
#include "common/files.h"
#include "common/modaldriver.h"
#include "common/ui.h"

#include "common/announcer.h"
#include "common/typedtext.h"
#include "draft/draftkeeper.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The writing as the box holds it, lines ended by line feeds.
QString writing(const Ui& ui)
{
    return typedText(ui.Txttypewindow);
}

// Reads the content of each draft-*.txt in the folder, in name order. A folder that holds no
// draft, or does not exist, gives an empty list.
QList<QByteArray> draftsIn(const QString& folder)
{
    QList<QByteArray> found;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("draft-*.txt")}))
        found << readAll(QDir(folder).filePath(name));
    return found;
}

void runCommand(writeideas* main, const char* name)
{
    // Triggers the window's action with that object name, e.g. "open", the same entry point the
    // command uses.
    main->findChild<QAction*>(QString::fromLatin1(name))->trigger();
}

QString said(writeideas* main)
{
    // The announcer's current message. It stays empty when nothing has been announced, as a failed
    // open shows.
    return named<Announcer>(main, "announcer")->message();
}

} // namespace

// Every slot builds its own AppFixture and main window. Expected dialogs are queued on a
// ModalDriver, in the order they will appear, before the command that raises them.
// QVERIFY_MODALS_ANSWERED then checks the driver once the command returns.
class tst_Open : public QObject
{
    Q_OBJECT

public:
    // ErasedAfterSave types, saves and then erases; ErasedBeforeSave types and erases with no
    // save; SavedUnchanged types and saves. Q_ENUM registers the type so it can be a data column.
    enum class Before { Typed, ErasedAfterSave, ErasedBeforeSave, Nothing, SavedUnchanged };
    Q_ENUM(Before)

private Q_SLOTS:
    void theFileTakesTheBoxsPlaceAsSavedWriting();
    void theLeavingQuestionComesFirst_data();
    void theLeavingQuestionComesFirst();
    void aFileThatCannotBeOpenedChangesNothing_data();
    void aFileThatCannotBeOpenedChangesNothing();
    void aSavedPieceBringsItsPromptsBack();
    void theDialogStartsWhereTheLastSaveOrOpenWas();
};

void tst_Open::theFileTakesTheBoxsPlaceAsSavedWriting()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("story.txt"));
    // Three paragraphs, as another editor writes them.
    QVERIFY(writeFile(path, "It rained.\r\n\r\nThen it snowed.\r\n\r\nThen the sun came out.\r\n"));
    QTest::keyClicks(ui.Txttypewindow, QStringLiteral("Old words"));

    ModalDriver driver;
    // The typed "Old words" is unsaved, so the leaving question comes first and is answered
    // Discard; then the open dialog picks the file.
    driver.expectMessageBox(QMessageBox::Discard, QStringLiteral("unsavedWriting"));
    driver.expectOpenDialog(path);
    runCommand(main, "open");
    QVERIFY_MODALS_ANSWERED(driver);

    // The CRLF pairs become line feeds and the final line end is dropped, e.g. "...came out.\r\n"
    // ends the box at "came out.".
    QCOMPARE(writing(ui),
             QStringLiteral("It rained.\n\nThen it snowed.\n\nThen the sun came out."));
    QCOMPARE(said(main), QStringLiteral("Opened story.txt"));
    // Saved writing: nothing is asked on leaving, and no draft is kept of it, now or later.
    QVERIFY(!ui.pad->hasUnsavedWriting());
    QVERIFY(!main->findChild<QTimer*>(QStringLiteral("draftPause"))->isActive());
    QVERIFY(draftsIn(app.stateFolder()).isEmpty());
    // The next save offers the file, in its folder.
    QString offered;
    QString folder;
    // The save dialog's file-name box is read and the dialog rejected, so nothing is written.
    driver.expect<QFileDialog>(
        [&](QFileDialog* dialog) {
            offered = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            folder = dialog->directory().absolutePath();
            dialog->reject();
        },
        QStringLiteral("CommonDialog1"));
    main->Imgsave_Click();
    QVERIFY_MODALS_ANSWERED(driver);
    QCOMPARE(offered, QStringLiteral("story.txt"));
    QCOMPARE(folder, QFileInfo(dir.path()).absoluteFilePath());
    // Ctrl+Z brings back what the box held before, as unsaved writing.
    QTest::keySequence(ui.Txttypewindow, QKeySequence::Undo);
    QCOMPARE(writing(ui), QStringLiteral("Old words"));
    QVERIFY(ui.pad->hasUnsavedWriting());
}

void tst_Open::theLeavingQuestionComesFirst_data()
{
    QTest::addColumn<Before>("before");
    QTest::addColumn<QMessageBox::StandardButton>("answer"); // NoButton: nothing is asked
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("opens");

    // The Save button is offered only when the writing is still in the box. Once it is erased,
    // only Discard and Cancel are offered. An empty question pairs with NoButton.
    const auto all = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    const auto noSave = QMessageBox::Discard | QMessageBox::Cancel;
    const QString unsaved =
        QStringLiteral("Your writing has not been saved.\nSave it before you open another file?");
    QTest::newRow("unsaved writing: Cancel keeps it, and nothing is opened")
        << Before::Typed << QMessageBox::Cancel << all << unsaved << false;
    QTest::newRow("unsaved writing: Open without saving opens the file")
        << Before::Typed << QMessageBox::Discard << all << unsaved << true;
    QTest::newRow("unsaved writing: Save saves it first, then the file opens")
        << Before::Typed << QMessageBox::Save << all << unsaved << true;
    QTest::newRow("writing erased after its save: no Save, Open without saving opens")
        << Before::ErasedAfterSave << QMessageBox::Discard << noSave
        << QStringLiteral("Your writing was erased after it was saved.\nThe file you saved keeps "
                          "it, and Ctrl+Z in the typing box brings it back, also after opening.")
        << true;
    QTest::newRow("writing erased before its save: Cancel keeps the box as it was")
        << Before::ErasedBeforeSave << QMessageBox::Cancel << noSave
        << QStringLiteral("Your writing was erased before it was saved.\nCtrl+Z in the typing "
                          "box brings it back, also after opening.")
        << false;
    QTest::newRow("nothing written: nothing is asked")
        << Before::Nothing << QMessageBox::NoButton << QMessageBox::StandardButtons() << QString()
        << true;
    QTest::newRow("writing as it was saved: nothing is asked")
        << Before::SavedUnchanged << QMessageBox::NoButton << QMessageBox::StandardButtons()
        << QString() << true;
}

void tst_Open::theLeavingQuestionComesFirst()
{
    QFETCH(Before, before);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(QString, question);
    QFETCH(bool, opens);
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.txt"));
    QVERIFY(writeFile(path, "The other piece\r\n"));
    const QString saved = dir.filePath(QStringLiteral("mine.txt"));
    ModalDriver driver;
    if (before != Before::Nothing)
        QTest::keyClicks(ui.Txttypewindow, QStringLiteral("My story"));
    // SavedUnchanged and ErasedAfterSave save to mine.txt first, through the save dialog.
    if (before == Before::ErasedAfterSave || before == Before::SavedUnchanged) {
        driver.expectSaveDialog(dir.path(), QStringLiteral("mine.txt"));
        main->Imgsave_Click();
    }
    if (before == Before::ErasedAfterSave || before == Before::ErasedBeforeSave)
        main->Imgerase_Click();
    QVERIFY_MODALS_ANSWERED(driver);
    // The text before the open, for comparison in the rows that do not open.
    const QString held = writing(ui);

    SeenBox seen;
    QString leaveButton;
    if (answer != QMessageBox::NoButton)
        driver.expectMessageBox(answer, QStringLiteral("unsavedWriting"), &seen, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            leaveButton = box->button(QMessageBox::Discard)->text();
        });
    if (answer == QMessageBox::Save)
        driver.expectSaveDialog(dir.path(), QStringLiteral("mine.txt"));
    if (opens)
        driver.expectOpenDialog(path);
    runCommand(main, "open");
    QVERIFY_MODALS_ANSWERED(driver);

    if (answer != QMessageBox::NoButton) {
        QCOMPARE(seen.buttons, buttons);
        // Text and informative text, joined the way the data column writes them.
        QCOMPARE(seen.text + u'\n' + seen.informativeText, question);
        // Cancel is both default and escape, so Enter or Esc keeps the writing.
        QCOMPARE(seen.defaultButton, QMessageBox::Cancel);
        QCOMPARE(seen.escapeButton, QMessageBox::Cancel);
        QCOMPARE(leaveButton, QStringLiteral("Open &without saving"));
    }
    if (answer == QMessageBox::Save)
        QCOMPARE(readAll(saved), QByteArray("My story\r\n"));
    QCOMPARE(writing(ui), opens ? QStringLiteral("The other piece") : held);
    // After a cancelled question, undo still restores the erased writing, as the question
    // promised.
    if (!opens && before == Before::ErasedBeforeSave) {
        QTest::keySequence(ui.Txttypewindow, QKeySequence::Undo);
        QCOMPARE(writing(ui), QStringLiteral("My story"));
    }
}

void tst_Open::aFileThatCannotBeOpenedChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    // Each kind builds a file that fails in its own way; reason is the line the warning must give.
    QTest::newRow("a file that holds a NUL byte")
        << QStringLiteral("nul")
        << QStringLiteral("It is not a text file: line 2 holds a NUL character.");
    QTest::newRow("a file that holds a control character")
        << QStringLiteral("control")
        << QStringLiteral("It is not a text file: line 1 holds the control character U+001B.");
    QTest::newRow("a file over 64 MB")
        << QStringLiteral("large") << QStringLiteral("It is larger than 64 MB.");
    QTest::newRow("a device") << QStringLiteral("device")
                              << QStringLiteral("It is a device, not a file.");
    QTest::newRow("a named pipe") << QStringLiteral("pipe")
                                  << QStringLiteral("It is not a regular file.");
    QTest::newRow("a file that a folder took the place of once it was chosen")
        << QStringLiteral("folder") << QStringLiteral("It is a folder, not a file.");
    QTest::newRow("a file that vanished once it was chosen")
        << QStringLiteral("vanished") << QStringLiteral("No such file or directory.");
    QTest::newRow("a file that may not be read")
        << QStringLiteral("forbidden") << QStringLiteral("Permission denied.");
}

void tst_Open::aFileThatCannotBeOpenedChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    if (kind == QLatin1String("forbidden") && ::geteuid() == 0)
        QSKIP("root may read any file; the test runs as a user where ctest runs as root");
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    // Two GO presses fill prompt boxes, and their text is recorded to show the failed open left
    // them alone.
    main->Imggopink_Click();
    main->Imggolilac_Click();
    const QStringList prompts = {ui.txtfirstwds->toPlainText(), ui.txtkeyword->toPlainText(),
                                 ui.txtsuggest->toPlainText()};
    QTest::keyClicks(ui.Txttypewindow, QStringLiteral("My story"));
    // flush writes the draft at once instead of after its pause, so exactly one draft holds "My
    // story" before the open.
    main->findChild<DraftKeeper*>()->flush();
    QCOMPARE(draftsIn(app.stateFolder()), QList<QByteArray>{"My story"});

    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("bad.txt"));
    // Handed to the open dialog's expectation. For the vanished and folder rows it removes the
    // chosen file, and for the folder row puts a folder at its path, so the change happens after
    // the choice.
    std::function<void()> meanwhile;
    if (kind == QLatin1String("nul")) {
        QVERIFY(writeFile(path, QByteArray("one\r\ntwo\0three", 14)));
    } else if (kind == QLatin1String("control")) {
        QVERIFY(writeFile(path, "\x1B[1mBold\x1B[0m\r\n"));
    } else if (kind == QLatin1String("large")) {
        QFile file(path);
        // (64 << 20) + 1 is 67108865 bytes, one byte past the 64 MB limit.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize((qint64(64) << 20) + 1));
    } else if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QVERIFY(writeFile(path, "A good piece\r\n"));
        if (kind == QLatin1String("forbidden"))
            QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        else
            meanwhile = [path, kind] {
                QFile::remove(path);
                if (kind == QLatin1String("folder"))
                    QDir().mkdir(path);
            };
    }

    ModalDriver driver;
    SeenBox failed;
    driver.expectMessageBox(QMessageBox::Discard, QStringLiteral("unsavedWriting"));
    driver.expectOpenDialog(path, meanwhile);
    // Third dialog: the openFailed warning, answered OK, with what it showed recorded in failed.
    driver.expectMessageBox(QMessageBox::Ok, QStringLiteral("openFailed"), &failed);
    runCommand(main, "open");
    QVERIFY_MODALS_ANSWERED(driver);

    QCOMPARE(failed.icon, QMessageBox::Warning);
    QCOMPARE(failed.text, QStringLiteral("The file %1 could not be opened.").arg(path));
    QCOMPARE(failed.informativeText,
             reason + QStringLiteral("\n\nYour writing and the prompts are as they were."));
    // An empty announcement shows that nothing was reported as opened.
    QCOMPARE(said(main), QString());
    QCOMPARE(writing(ui), QStringLiteral("My story"));
    QVERIFY(ui.pad->hasUnsavedWriting());
    QCOMPARE((QStringList{ui.txtfirstwds->toPlainText(), ui.txtkeyword->toPlainText(),
                          ui.txtsuggest->toPlainText()}),
             prompts);
    main->findChild<DraftKeeper*>()->flush();
    // Flushed again: the draft is still the single one holding "My story".
    QCOMPARE(draftsIn(app.stateFolder()), QList<QByteArray>{"My story"});
}

void tst_Open::aSavedPieceBringsItsPromptsBack()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    // Stopped so that the timer ticks only where the test calls Timer1_Timer itself.
    ui.Timer1->stop();
    main->Imggopink_Click();
    main->Imggolilac_Click();
    main->Imggoblue_Click();
    const QStringList prompts = {ui.txtfirstwds->toPlainText(), ui.txtkeyword->toPlainText(),
                                 ui.txtsuggest->toPlainText()};
    // 0:20:05 is the time the save will record with the piece.
    ui.stopwatch->restore(0, 20, 5);
    QTest::keyClicks(ui.Txttypewindow, QStringLiteral("The lighthouse went dark."));
    QTemporaryDir dir;
    ModalDriver driver;
    driver.expectSaveDialog(dir.path(), QStringLiteral("piece.txt"));
    main->Imgsave_Click();
    QVERIFY_MODALS_ANSWERED(driver);
    // The record of what the piece answers is as private as a draft.
    const QString record = app.stateFolder() + QStringLiteral("/pieces.json");
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(record).constData(), &info), 0);
    // Masked with 07777 to keep the permission bits alone; 0600 is read and write for the owner
    // only.
    QCOMPARE(info.st_mode & 07777, 0600u);

    // Another piece is begun on other prompts, with the stopwatch running.
    main->Imgerase_Click();
    // Select-all and typing replace each prompt with "mine" as an undoable edit.
    for (QPlainTextEdit* box : {ui.txtfirstwds, ui.txtkeyword, ui.txtsuggest}) {
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("mine"));
    }
    main->Imgzero_Click();
    main->Imgwatch_Click();
    main->Timer1_Timer();

    // The typed "mine" prompts aside, the erase left the box unsaved, so the question comes first.
    driver.expectMessageBox(QMessageBox::Discard, QStringLiteral("unsavedWriting"));
    driver.expectOpenDialog(dir.filePath(QStringLiteral("piece.txt")));
    runCommand(main, "open");
    QVERIFY_MODALS_ANSWERED(driver);
    QCOMPARE(writing(ui), QStringLiteral("The lighthouse went dark."));
    QCOMPARE((QStringList{ui.txtfirstwds->toPlainText(), ui.txtkeyword->toPlainText(),
                          ui.txtsuggest->toPlainText()}),
             prompts);
    QCOMPARE(said(main),
             QStringLiteral("Opened piece.txt, with its prompts and the stopwatch's time"));
    // Stopped at the time of the save, as a draft brings it back.
    QVERIFY(!ui.stopwatch->isRunning());
    // The 0, 20, 5 restored before the save.
    QCOMPARE((QList<qint16>{ui.stopwatch->hrs(), ui.stopwatch->mins(), ui.stopwatch->secs()}),
             (QList<qint16>{0, 20, 5}));
    // The minutes box shows the restored minutes.
    QCOMPARE(ui.txtmins->text(), QStringLiteral("20"));
    QVERIFY(!ui.pad->hasUnsavedWriting());
    // Each box's own Ctrl+Z brings back what it held, as after a GO.
    for (QPlainTextEdit* box : {ui.txtfirstwds, ui.txtkeyword, ui.txtsuggest}) {
        QTest::keySequence(box, QKeySequence::Undo);
        QCOMPARE(box->toPlainText(), QStringLiteral("mine"));
    }

    // A file that Brellin never saved leaves the boxes and the running stopwatch alone.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("stranger.txt")), "Not mine\r\n"));
    // Started again, so the stranger file can be seen neither to stop the stopwatch nor to reset
    // its 20 minutes. The piece was opened as saved writing, so no question comes before this
    // open.
    main->Imgwatch_Click();
    driver.expectOpenDialog(dir.filePath(QStringLiteral("stranger.txt")));
    runCommand(main, "open");
    QVERIFY_MODALS_ANSWERED(driver);
    QCOMPARE(writing(ui), QStringLiteral("Not mine"));
    QCOMPARE(said(main), QStringLiteral("Opened stranger.txt"));
    for (QPlainTextEdit* box : {ui.txtfirstwds, ui.txtkeyword, ui.txtsuggest})
        QCOMPARE(box->toPlainText(), QStringLiteral("mine"));
    QVERIFY(ui.stopwatch->isRunning());
    QCOMPARE(ui.stopwatch->mins(), 20);
}

void tst_Open::theDialogStartsWhereTheLastSaveOrOpenWas()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    QTemporaryDir saves;
    QTemporaryDir elsewhere;
    const QString other = elsewhere.filePath(QStringLiteral("other.txt"));
    QVERIFY(writeFile(other, "Elsewhere\r\n"));

    QString folder;
    ModalDriver driver;
    // Queues the named dialog, recording the folder it starts in and rejecting it.
    const auto folderShown = [&](const QString& name) {
        driver.expect<QFileDialog>(
            [&folder](QFileDialog* dialog) {
                folder = dialog->directory().absolutePath();
                dialog->reject();
            },
            name);
    };
    // As the save dialog does at first: the working folder, where the user may write.
    driver.expect<QFileDialog>(
        [&](QFileDialog* dialog) {
            // Besides the starting folder, the first open dialog's settings are checked: Qt's own
            // dialog, opening an existing file only, with the text filter selected first.
            QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
            QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
            QCOMPARE(dialog->nameFilters(), (QStringList{QStringLiteral("Text Files(*.txt)"),
                                                         QStringLiteral("All files (*)")}));
            QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Text Files(*.txt)"));
            folder = dialog->directory().absolutePath();
            dialog->reject();
        },
        QStringLiteral("openDialog"));
    runCommand(main, "open");
    QVERIFY_MODALS_ANSWERED(driver);
    // The fixture's path, the folder the program was started in.
    QCOMPARE(folder, QFileInfo(app.path()).absoluteFilePath());

    // After a save, in its folder.
    QTest::keyClicks(ui.Txttypewindow, QStringLiteral("Saved here"));
    // This dialog is answered, so here.txt is written in saves. The open that follows then asks
    // nothing, because the writing is saved.
    driver.expectSaveDialog(saves.path(), QStringLiteral("here.txt"));
    main->Imgsave_Click();
    folderShown(QStringLiteral("openDialog"));
    runCommand(main, "open");
    QVERIFY_MODALS_ANSWERED(driver);
    QCOMPARE(folder, QFileInfo(saves.path()).absoluteFilePath());

    // After an open, in the folder of the file opened, for the open and the save dialog both.
    driver.expectOpenDialog(other);
    runCommand(main, "open");
    QCOMPARE(writing(ui), QStringLiteral("Elsewhere"));
    folderShown(QStringLiteral("openDialog"));
    runCommand(main, "open");
    QVERIFY_MODALS_ANSWERED(driver);
    QCOMPARE(folder, QFileInfo(elsewhere.path()).absoluteFilePath());
    // The save dialog follows the opened file's folder too, not the earlier save's.
    folderShown(QStringLiteral("CommonDialog1"));
    main->Imgsave_Click();
    QVERIFY_MODALS_ANSWERED(driver);
    QCOMPARE(folder, QFileInfo(elsewhere.path()).absoluteFilePath());
}

QTEST_MAIN(tst_Open)
#include "tst_open.moc"
