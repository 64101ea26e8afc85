// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up as the user meets it: the splash first, the main window only after a click or a
// key, and a clear word about any word list that could not be read.
#include "common/appfixture.h"
#include "common/files.h"
#include "common/modaldriver.h"
#include "common/ui.h"

#include "common/picturebutton.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

// start() leaves the splash showing, while startAndDismiss() is used wherever a test needs the
// main window already handed over.
class tst_Startup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splashComesFirstAndMainWindowStaysHidden();
    void clickAnywhereOnSplashHandsOver_data();
    void clickAnywhereOnSplashHandsOver();
    void onlyCharacterKeysDismissSplash_data();
    void onlyCharacterKeysDismissSplash();
    void closingSplashOtherwiseStillHandsOver();
    void loadFillsPromptsAndLists();
    void unreadableListIsReportedAndOthersLoad_data();
    void unreadableListIsReportedAndOthersLoad();
    void leavingAsksOnlyWhenWritingWouldBeLost_data();
    void leavingAsksOnlyWhenWritingWouldBeLost();
};

void tst_Startup::splashComesFirstAndMainWindowStaysHidden()
{
    AppFixture app;
    writeideas* main = app.start();
    const Ui ui(main);
    frmSplash* splash = WindowSlot<frmSplash>::peek();
    QVERIFY(splash);
    QVERIFY(splash->isVisible());
    QVERIFY(!main->isVisible());
    QCOMPARE(named<QLabel>(splash, "lblLicenseTo")->text(), QStringLiteral("FREEWARE"));
    // The splash's place and size are checked to the pixel, along with its lack of a frame.
    QCOMPARE(splash->geometry(), QRect(40, 77, 367, 357));
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);

    // The timer ticks, and still only the splash is up: it has no time-out.
    QSignalSpy ticks(ui.Timer1, &QTimer::timeout);
    QVERIFY(ticks.wait(3000));
    QVERIFY(!main->isVisible());
    QVERIFY(splash->isVisible());
}

// An empty "where" clicks the splash itself, with the point in the splash's coordinates. "label"
// clicks the FREEWARE label, with the point in the label's coordinates.
void tst_Startup::clickAnywhereOnSplashHandsOver_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QPoint>("point");
    QTest::newRow("a click on the picture") << QString() << QPoint(150, 150);
    QTest::newRow("a click on the margin right of the picture") << QString() << QPoint(340, 100);
    QTest::newRow("a click on the margin below the picture") << QString() << QPoint(40, 340);
    QTest::newRow("a click on FREEWARE") << QStringLiteral("label") << QPoint(10, 5);
}

void tst_Startup::clickAnywhereOnSplashHandsOver()
{
    QFETCH(QString, where);
    QFETCH(QPoint, point);
    AppFixture app;
    writeideas* main = app.start();
    const Ui ui(main);
    // A QPointer turns null when its object is destroyed, which is how the splash's deletion is
    // checked at the end.
    QPointer<frmSplash> splash = WindowSlot<frmSplash>::peek();
    QVERIFY(QTest::qWaitForWindowExposed(splash));

    QWidget* target =
        where.isEmpty() ? static_cast<QWidget*>(splash) : named<QLabel>(splash, "lblLicenseTo");
    QTest::mouseClick(target, Qt::LeftButton, {}, point);

    QVERIFY(main->isVisible());
    QVERIFY(main->isMaximized());
    // The keyboard is in the writing, where nothing typed is wiped by a GO.
    QCOMPARE(main->focusWidget(), ui.Txttypewindow);
    // The slot is emptied at the moment of handover, but the widget itself goes only when deferred
    // deletes run. Sending those posted events makes the QPointer check meaningful.
    QVERIFY(WindowSlot<frmSplash>::isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(splash.isNull());
}

// The rows split keys by whether they give a character. Escape, Backspace and Enter count as
// giving one; arrows, function keys and modifiers pressed alone do not.
void tst_Startup::onlyCharacterKeysDismissSplash_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("dismisses");
    QTest::newRow("a letter") << int(Qt::Key_Q) << true;
    QTest::newRow("a digit") << int(Qt::Key_7) << true;
    QTest::newRow("punctuation") << int(Qt::Key_Comma) << true;
    QTest::newRow("space") << int(Qt::Key_Space) << true;
    QTest::newRow("enter") << int(Qt::Key_Return) << true;
    QTest::newRow("escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << true;
    QTest::newRow("an arrow key gives no character") << int(Qt::Key_Left) << false;
    QTest::newRow("a function key gives no character") << int(Qt::Key_F5) << false;
    QTest::newRow("shift alone gives no character") << int(Qt::Key_Shift) << false;
    QTest::newRow("ctrl alone gives no character") << int(Qt::Key_Control) << false;
    QTest::newRow("alt alone gives no character") << int(Qt::Key_Alt) << false;
}

void tst_Startup::onlyCharacterKeysDismissSplash()
{
    QFETCH(int, key);
    QFETCH(bool, dismisses);
    AppFixture app;
    writeideas* main = app.start();
    const Ui ui(main);
    frmSplash* splash = WindowSlot<frmSplash>::peek();

    QTest::keyClick(splash, Qt::Key(key));

    QCOMPARE(main->isVisible(), dismisses);
    QCOMPARE(splash->isVisible(), !dismisses);
    // The slot is emptied only when the key dismissed the splash. After an ignored key the splash
    // stays in its slot.
    QCOMPARE(WindowSlot<frmSplash>::isEmpty(), dismisses);
}

void tst_Startup::closingSplashOtherwiseStillHandsOver()
{
    AppFixture app;
    writeideas* main = app.start();
    const Ui ui(main);
    // Closing the splash by any other means must still show the main window.
    WindowSlot<frmSplash>::peek()->close();
    QVERIFY(main->isVisible());
    QVERIFY(WindowSlot<frmSplash>::isEmpty());
}

// The expected counts come from the fixture's default lists: 2 first words, 3 other words and 1
// subject.
void tst_Startup::loadFillsPromptsAndLists()
{
    AppFixture app;
    writeideas* main = app.start();
    const Ui ui(main);
    QCOMPARE(ui.txtfirstwds->toPlainText(), QStringLiteral("Press go for first words or Titles"));
    QCOMPARE(ui.txtkeyword->toPlainText(),
             QStringLiteral("Press go for suggested words to include in your writing"));
    QCOMPARE(ui.txtsuggest->toPlainText(),
             QStringLiteral("Press go for ideas for subjects to write about"));
    using List = Suggester::List;
    // The gap is the text placed between words that a GO puts together, as in the lilac GO's three
    // words.
    QCOMPARE(ui.suggester->gap(), QStringLiteral("  "));
    QVERIFY(!ui.stopwatch->isRunning());
    QCOMPARE(ui.suggester->count(List::FirstWords), 2);
    QCOMPARE(ui.suggester->count(List::OtherWords), 3);
    QCOMPARE(ui.suggester->count(List::Subjects), 1);
    QCOMPARE(ui.suggester->entry(List::FirstWords, 1), QStringLiteral("Salt and Smoke"));
    QCOMPARE(ui.suggester->entry(List::OtherWords, 2), QStringLiteral("copper"));
    // An index equal to the count yields an empty string rather than failing.
    QVERIFY(ui.suggester->entry(List::OtherWords, 3).isEmpty());
    QVERIFY(ui.suggester->loadProblems().isEmpty());
    QVERIFY(ui.Txttypewindow->toPlainText().isEmpty());
    // A stopped stopwatch shows its ON picture and hides its OFF picture.
    QVERIFY(ui.Imgwatch->isVisibleTo(main));
    QVERIFY(!ui.Imgwatchoff->isVisibleTo(main));
}

void tst_Startup::unreadableListIsReportedAndOthersLoad_data()
{
    QTest::addColumn<QString>("broken");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("reason");
    QTest::newRow("first list missing")
        << QStringLiteral("firstwords.txt") << false << QStringLiteral("was not found");
    QTest::newRow("other words missing")
        << QStringLiteral("otherwords.txt") << false << QStringLiteral("was not found");
    QTest::newRow("a folder in the subjects' place")
        << QStringLiteral("suggestions.txt") << true << QStringLiteral("folder");
}

void tst_Startup::unreadableListIsReportedAndOthersLoad()
{
    QFETCH(QString, broken);
    QFETCH(bool, folder);
    QFETCH(QString, reason);
    // The broken list is taken out of the default set by its file name, so it is missing from the
    // fixture's folder.
    AppFixture::Lists lists = AppFixture::defaultLists();
    lists.erase(broken);
    AppFixture app(lists);
    // For the folder row, a folder is made under the list's name, so opening it fails for a
    // different reason than "not found".
    if (folder)
        QVERIFY(QDir(app.path()).mkdir(broken));

    writeideas* main = app.start();

    const Ui ui(main);
    const QStringList problems = ui.suggester->loadProblems();
    QCOMPARE(problems.size(), 1);
    // Each problem must name the file, the folder in the platform's own separators, and the
    // reason. The problem text is printed on failure.
    QVERIFY2(problems.first().contains(broken), qPrintable(problems.first()));
    QVERIFY2(problems.first().contains(QDir::toNativeSeparators(app.path())),
             qPrintable(problems.first()));
    QVERIFY2(problems.first().contains(reason), qPrintable(problems.first()));

    // Every list but the broken one loaded.
    using List = Suggester::List;
    // Each count is 0 for the broken list and the default count for the others, so one bad file
    // does not stop the rest from loading.
    QCOMPARE(ui.suggester->count(List::FirstWords),
             broken == QLatin1String("firstwords.txt") ? 0 : 2);
    QCOMPARE(ui.suggester->count(List::OtherWords),
             broken == QLatin1String("otherwords.txt") ? 0 : 3);
    QCOMPARE(ui.suggester->count(List::Subjects),
             broken == QLatin1String("suggestions.txt") ? 0 : 1);

    // The warning waits for the main window, then names the file.
    QVERIFY(!main->findChild<QMessageBox*>(QStringLiteral("loadProblems")));
    WindowSlot<frmSplash>::peek()->Form_Click();
    QMessageBox* box = nullptr;
    // The assignment inside QTRY_VERIFY keeps the found box for the checks that follow. The retry
    // covers the box appearing only after events have been processed.
    QTRY_VERIFY((box = main->findChild<QMessageBox*>(QStringLiteral("loadProblems"))));
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("brellin"));
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QVERIFY(box->informativeText().contains(broken));
    box->accept();

    // The program works on: a GO picture on a loaded list still draws.
    main->Imggolilac_Click();
    if (broken != QLatin1String("otherwords.txt"))
        QVERIFY(ui.txtkeyword->toPlainText().count(QStringLiteral("  ")) == 2);
}

namespace {

// Runs a way of leaving inside the application's event loop, as the program runs it, and tells
// whether it ended that loop.
bool endsTheProgram(const std::function<void()>& leave)
{
    // The context object owns both single-shot timers, so a timer still waiting when this function
    // returns is dropped along with the object.
    QObject context;
    QTimer::singleShot(0, &context, [&context, leave] {
        // The leaving runs inside exec(), since QCoreApplication::exit() does nothing while no
        // event loop is running.
        leave();
        // Still running: the loop ends here, with another code.
        QTimer::singleShot(0, &context, [] { QCoreApplication::exit(1); });
    });
    // Only an exit with code 0 from the leaving counts as ending. If the leaving returns without
    // exiting, the follow-up timer ends the loop with 1.
    return QCoreApplication::exec() == 0;
}

} // namespace

void tst_Startup::leavingAsksOnlyWhenWritingWouldBeLost_data()
{
    QTest::addColumn<QString>("writing"); // what happened in the typing box before leaving
    QTest::addColumn<bool>("byExit");     // EXIT, or else the window's close button
    QTest::addColumn<QMessageBox::StandardButton>("answer"); // NoButton: no question comes
    QTest::addColumn<QString>("inDialog"); // the name typed into the save dialog, or "cancel"
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QByteArray>("written"); // the file the leaving saved, if any

    using B = QMessageBox::StandardButton;
    // An empty array is the expected content of leaving.txt on every row that does not save to it.
    const QByteArray none;
    QTest::newRow("an empty box and EXIT: ends, nothing asked")
        << "" << true << B::NoButton << "" << true << none;
    QTest::newRow("writing saved and unchanged, EXIT: ends, nothing asked")
        << "saved" << true << B::NoButton << "" << true << none;
    QTest::newRow("writing changed after a save, close button, Cancel: runs on")
        << "saved, then typed" << false << B::Cancel << "" << false << none;
    QTest::newRow("unsaved writing, EXIT, Close without saving: ends")
        << "typed" << true << B::Discard << "" << true << none;
    QTest::newRow("unsaved writing, close button, Close without saving: ends")
        << "typed" << false << B::Discard << "" << true << none;
    // "\r" typed into the box becomes a line break, and the file gets "\r\n" after each line,
    // including the last.
    QTest::newRow("unsaved writing, EXIT, Save under a name: written, then ends")
        << "typed" << true << B::Save << "leaving.txt" << true
        << QByteArray("Dear diary,\r\nit rained.\r\n");
    QTest::newRow("unsaved writing, EXIT, Save, the dialog cancelled: runs on")
        << "typed" << true << B::Save << "cancel" << false << none;
    // "missing" is not a folder inside the temporary folder, so the write fails with "No such file
    // or directory".
    QTest::newRow("unsaved writing, EXIT, Save failing: the warning, runs on")
        << "typed" << true << B::Save << "missing/leaving.txt" << false << none;
    QTest::newRow("a save that failed, then EXIT: still asked, as nothing was saved")
        << "typed, then a failed save" << true << B::Cancel << "" << false << none;
    QTest::newRow("ERASE after a save, EXIT: asked, without Save, since the box is empty")
        << "saved, then erased" << true << B::Cancel << "" << false << none;
    QTest::newRow("ERASE, EXIT, Close without saving: ends")
        << "typed, then erased" << true << B::Discard << "" << true << none;
    QTest::newRow("ERASE of writing changed since its save, EXIT: asked as never saved")
        << "saved, then typed, then erased" << true << B::Cancel << "" << false << none;
}

void tst_Startup::leavingAsksOnlyWhenWritingWouldBeLost()
{
    QFETCH(QString, writing);
    QFETCH(bool, byExit);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, inDialog);
    QFETCH(bool, ends);
    QFETCH(QByteArray, written);

    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    QTemporaryDir saves;
    QPlainTextEdit* box = ui.Txttypewindow;
    // Every non-empty case begins with the same two typed lines.
    if (!writing.isEmpty())
        QTest::keyClicks(box, QStringLiteral("Dear diary,\rit rained."));
    if (writing.startsWith(QLatin1String("saved"))) {
        ModalDriver driver;
        driver.expectSaveDialog(saves.path(), QStringLiteral("first.txt"));
        main->Imgsave_Click();
        QVERIFY_MODALS_ANSWERED(driver);
    }
    // The failed save goes to a folder that does not exist, answers the warning, and leaves the
    // writing counted as unsaved.
    if (writing.endsWith(QLatin1String("failed save"))) {
        ModalDriver driver;
        driver.expectSaveDialog(saves.path(), QStringLiteral("missing/first.txt"));
        driver.expectSaveWarning();
        main->Imgsave_Click();
        QVERIFY_MODALS_ANSWERED(driver);
    }
    if (writing.contains(QLatin1String("then typed")))
        QTest::keyClicks(box, QStringLiteral(" More."));
    if (writing.endsWith(QLatin1String("erased")))
        main->Imgerase_Click();
    // Whatever happens, the rest of the program goes with it or stays as it was.
    main->mnuhelp_Click();
    main->Imgwatch_Click();
    QTextCursor cursor = box->textCursor();
    // std::min keeps the position inside an emptied or erased box, where position 4 would lie past
    // the end.
    cursor.setPosition(std::min(4, int(box->toPlainText().size())));
    box->setTextCursor(cursor);
    const int position = box->textCursor().position();
    const QString text = box->toPlainText();

    SeenBox question;
    QString warning;
    ModalDriver driver;
    if (answer != QMessageBox::NoButton)
        driver.expectMessageBox(answer, QStringLiteral("unsavedWriting"), &question);
    if (inDialog == QLatin1String("cancel"))
        driver.expectSaveDialogCancelled();
    else if (!inDialog.isEmpty())
        driver.expectSaveDialog(saves.path(), inDialog);
    if (inDialog.startsWith(QLatin1String("missing")))
        driver.expectSaveWarning(&warning);

    // close() returns bool, so void() gives both arms of the conditional the same type as
    // Imgexit_Click().
    const bool ended =
        endsTheProgram([&] { byExit ? main->Imgexit_Click() : void(main->close()); });

    QVERIFY_MODALS_ANSWERED(driver);
    QCOMPARE(ended, ends);
    QCOMPARE(main->isVisible(), !ends);
    // The help window closes when the program ends and stays up when it does not.
    QCOMPARE(WindowSlot<Frmhelp>::peek()->isVisible(), !ends);
    QCOMPARE(box->toPlainText(), text);
    if (!ends) {
        QCOMPARE(box->textCursor().position(), position);
        QVERIFY(ui.stopwatch->isRunning());
    }
    if (answer != QMessageBox::NoButton) {
        QCOMPARE(question.title, QStringLiteral("brellin"));
        // An empty box has nothing to save: Save would write an empty file and end the program.
        // The question says what is at stake: writing never saved, or only the erasing.
        if (writing == QLatin1String("saved, then erased")) {
            QCOMPARE(question.text, QStringLiteral("Your writing was erased after it was saved."));
            QCOMPARE(question.informativeText,
                     QStringLiteral("The file you saved keeps it, and Ctrl+Z in the typing box "
                                    "brings it back here."));
        } else if (writing.endsWith(QLatin1String("erased"))) {
            QCOMPARE(question.text, QStringLiteral("Your writing was erased before it was saved."));
            QCOMPARE(question.informativeText,
                     QStringLiteral("Ctrl+Z in the typing box brings it back."));
        } else {
            QCOMPARE(question.text, QStringLiteral("Your writing has not been saved."));
            QCOMPARE(question.informativeText, QStringLiteral("Save it before Brellin closes?"));
        }
        // Save is offered only when the box still holds writing. An erased box gets only Close
        // without saving and Cancel.
        QCOMPARE(question.buttons,
                 writing.endsWith(QLatin1String("erased"))
                     ? QMessageBox::Discard | QMessageBox::Cancel
                     : QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(question.defaultButton, QMessageBox::Cancel);
        QCOMPARE(question.escapeButton, QMessageBox::Cancel);
    }
    if (!warning.isEmpty())
        QVERIFY2(warning.contains(QStringLiteral("No such file or directory")),
                 qPrintable(warning));
    // Only the successful Save under "leaving.txt" leaves that file with content. Every other row
    // expects the empty array.
    QCOMPARE(readAll(saves.filePath(QStringLiteral("leaving.txt"))), written);
    // Gone back to an emptied box, Ctrl+Z still brings the writing back.
    if (!ends && writing.endsWith(QLatin1String("erased"))) {
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), writing.contains(QLatin1String("then typed"))
                                         ? QStringLiteral("Dear diary,\nit rained. More.")
                                         : QStringLiteral("Dear diary,\nit rained."));
    }
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
