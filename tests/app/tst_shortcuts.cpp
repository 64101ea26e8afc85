// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Every command of the main window from the keyboard: each key runs its picture's command
// wherever the focus is in the window, and leaves the focus where it was.
#include "common/appfixture.h"
#include "common/modaldriver.h"
#include "common/ui.h"

#include "common/announcer.h"
#include "status/textzoom.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QtTest>

#include <utility>

namespace {

// One entry in each list, so that every GO gives a text the test knows.
AppFixture::Lists oneEntryLists()
{
    return {{QStringLiteral("firstwords.txt"), "Once upon a time\r\n"},
            {QStringLiteral("otherwords.txt"), "lantern\r\n"},
            {QStringLiteral("suggestions.txt"), "A storm at sea\r\n"}};
}

} // namespace

// Qt Test runs each private slot below as one test, and a slot ending in _data fills the table of
// rows its partner runs once per row. QTEST_MAIN at the end of the file builds the application and
// runs them.
class tst_Shortcuts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachKeyRunsItsCommandAndLeavesTheFocus_data();
    void eachKeyRunsItsCommandAndLeavesTheFocus();
    void picturesNameTheirKeys_data();
    void picturesNameTheirKeys();
    void eachCommandSaysWhatItDid_data();
    void eachCommandSaysWhatItDid();
    void aGoIsAnnouncedUnlessItsOwnBoxIsReadOut_data();
    void aGoIsAnnouncedUnlessItsOwnBoxIsReadOut();
    void ctrlCStillCopiesASelection();
    void escapeClosesTheHelpWindowAndNothingElse();
};

// Each row names the keys, the control given the focus before the keys, and the command the keys
// should run. The command's words also choose the check the test makes afterwards, so a row's
// third field must match one of the strings the test compares against.
void tst_Shortcuts::eachKeyRunsItsCommandAndLeavesTheFocus_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("focus"); // the control that has the focus when the key comes
    QTest::addColumn<QString>("command");

    // The tag is built from all three fields, e.g. "Ctrl+1 in Txttypewindow: pink GO". The keys
    // are parsed from portable text, so "Ctrl+Shift+Del" must be text that QKeySequence accepts.
    const auto row = [](const char* keys, const char* focus, const char* command) {
        QTest::addRow("%s in %s: %s", keys, focus, command)
            << QKeySequence(QString::fromLatin1(keys)) << QString::fromLatin1(focus)
            << QString::fromLatin1(command);
    };
    row("Ctrl+1", "Txttypewindow", "pink GO");
    row("Ctrl+2", "Txttypewindow", "lilac GO");
    row("Ctrl+3", "txtmins", "turquoise GO");
    row("Ctrl+S", "Txttypewindow", "SAVE TO FILE");
    row("Ctrl+Shift+C", "txtkeyword", "COPY");
    row("Ctrl+T", "Txttypewindow", "TIMER ON, then TIMER OFF");
    row("F1", "txtfirstwds", "Help");
    row("Ctrl+Q", "Txttypewindow", "EXIT, which asks");
    row("Ctrl+Shift+Del", "Txttypewindow", "ERASE");
    row("Ctrl+0", "Txthours", "ZERO TIMER");
    row("Ctrl+O", "Txttypewindow", "Open, which asks");
    row("Ctrl+P", "txtkeyword", "Print");
    row("F8", "txtkeyword", "where you are");
    // Ctrl++ and Ctrl+= are both expected to enlarge the text, so "=" also works for "+" without
    // Shift.
    row("Ctrl++", "txtfirstwds", "bigger text");
    row("Ctrl+=", "Txthours", "bigger text");
    row("Ctrl+-", "Txttypewindow", "smaller text");
    row("Ctrl+Alt+0", "txtsuggest", "text back to 12 points");
    row("Ctrl+Shift+T", "Txttypewindow", "the countdown's question");
    row("Ctrl+Shift+X", "txtkeyword", "countdown cancelled");
    row("Ctrl+Shift+G", "txtfirstwds", "the word goal's question");
    row("Ctrl+K", "Txttypewindow", "the kind's question");
}

// The test types into the writing box, moves the focus, presses the keys and then checks three
// things: the command's own effect, that the writing box was not typed into, and that the focus
// did not move.
void tst_Shortcuts::eachKeyRunsItsCommandAndLeavesTheFocus()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, focus);
    QFETCH(QString, command);

    AppFixture app(oneEntryLists());
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    // Timer1 is stopped so the stopwatch only counts the ticks the test gives it by hand. The
    // "where you are" row depends on this, since it expects exactly 0 seconds.
    ui.Timer1->stop();
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    // "My story" gives COPY something to copy and ERASE something to erase, gives "where you are"
    // its 2 words, and leaves unsaved writing, so EXIT and Open ask their question.
    QTest::keyClicks(ui.Txttypewindow, QStringLiteral("My story"));
    QWidget* focused = main->findChild<QWidget*>(focus);
    focused->setFocus();
    QCOMPARE(QApplication::focusWidget(), focused);
    // The clipboard is seeded with other text, so a COPY that did nothing fails the compare
    // instead of passing on whatever was already there.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    // Every dialog a command opens is expected before the keys are sent, so the driver can answer
    // it. A modal left unanswered would hold up keySequence, and QVERIFY_MODALS_ANSWERED fails if
    // an expected one never came.
    ModalDriver driver;
    if (command == QLatin1String("SAVE TO FILE"))
        driver.expectSaveDialogCancelled();
    // EXIT and Open both ask the same "unsavedWriting" question, because "My story" was never
    // saved. Cancel keeps the window open, which is checked further down for EXIT.
    if (command.startsWith(QLatin1String("EXIT")) || command.startsWith(QLatin1String("Open")))
        driver.expectMessageBox(QMessageBox::Cancel, QStringLiteral("unsavedWriting"));
    // Each question asked, and cancelled.
    for (const auto& [words, dialog] : {std::pair{"the countdown's question", "countdownQuestion"},
                                        std::pair{"the word goal's question", "goalQuestion"},
                                        std::pair{"the kind's question", "kindQuestion"}})
        if (command == QLatin1String(words))
            driver.expect<QDialog>([](QDialog* question) { question->reject(); },
                                   QString::fromLatin1(dialog));
    if (command == QLatin1String("Print"))
        driver.expect<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); });
    // The stopwatch is started and given one tick first, so ZERO TIMER has both a running watch
    // and a nonzero count to undo. The check afterwards expects it both stopped and at 0.
    if (command == QLatin1String("ZERO TIMER")) {
        main->Imgwatch_Click();
        main->Timer1_Timer();
    }
    // One step bigger first, so that putting the text back to 12 points has a size to undo.
    if (command == QLatin1String("text back to 12 points"))
        named<TextZoom>(main, "zoom")->bigger();

    // The keys go to whichever widget has the focus now, as they would when a user presses them.
    QTest::keySequence(QApplication::focusWidget(), keys);

    QVERIFY_MODALS_ANSWERED(driver);
    // Because each list holds one entry, every GO has only one possible result. The lilac GO shows
    // that word three times, joined by the two-space gap.
    if (command == QLatin1String("pink GO"))
        QCOMPARE(ui.txtfirstwds->toPlainText(), QStringLiteral("Once upon a time"));
    else if (command == QLatin1String("lilac GO"))
        QCOMPARE(ui.txtkeyword->toPlainText(), QStringLiteral("lantern  lantern  lantern"));
    else if (command == QLatin1String("turquoise GO"))
        QCOMPARE(ui.txtsuggest->toPlainText(), QStringLiteral("A storm at sea"));
    else if (command == QLatin1String("COPY"))
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("My story"));
    else if (command == QLatin1String("Help"))
        QVERIFY(WindowSlot<Frmhelp>::peek() && WindowSlot<Frmhelp>::peek()->isVisible());
    else if (command == QLatin1String("ERASE"))
        QCOMPARE(ui.Txttypewindow->toPlainText(), QString());
    else if (command == QLatin1String("ZERO TIMER"))
        QVERIFY(!ui.stopwatch->isRunning() && ui.stopwatch->secs() == 0);
    else if (command == QLatin1String("countdown cancelled"))
        QCOMPARE(named<Announcer>(main, "announcer")->message(),
                 QStringLiteral("No countdown is on"));
    else if (command == QLatin1String("where you are"))
        QCOMPARE(named<Announcer>(main, "announcer")->message(),
                 QStringLiteral("2 words; 0 seconds on the stopwatch"));
    else if (command.endsWith(QLatin1String("text")) || command.startsWith(QLatin1String("text")))
        QCOMPARE(ui.Txttypewindow->font().pointSizeF(),
                 command.startsWith(QLatin1String("bigger"))    ? 14.0
                 : command.startsWith(QLatin1String("smaller")) ? 11.0
                                                                : 12.0);
    // Ctrl+T toggles the stopwatch. The first press above started it, and the same keys pressed
    // again must stop it.
    if (command.startsWith(QLatin1String("TIMER"))) {
        QVERIFY(ui.stopwatch->isRunning());
        QTest::keySequence(QApplication::focusWidget(), keys);
        QVERIFY(!ui.stopwatch->isRunning());
    }
    if (command.startsWith(QLatin1String("EXIT")))
        QVERIFY(main->isVisible());
    // Nothing else was typed into the box that had the focus.
    QCOMPARE(ui.Txttypewindow->toPlainText(),
             command == QLatin1String("ERASE") ? QString() : QStringLiteral("My story"));
    // The focus is compared against the main window's own focus widget. This catches a command
    // that moved the focus elsewhere inside the window.
    QCOMPARE(main->focusWidget(), focused);
}

// The keys here are the exact text each picture's accessible description must end with. ERASE is
// written "Ctrl+Shift+Delete" here, although "Del" was accepted as key input above.
void tst_Shortcuts::picturesNameTheirKeys_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("keys");
    QTest::newRow("pink GO") << QStringLiteral("Imggopink") << QStringLiteral("Ctrl+1");
    QTest::newRow("lilac GO") << QStringLiteral("Imggolilac") << QStringLiteral("Ctrl+2");
    QTest::newRow("turquoise GO") << QStringLiteral("Imggoblue") << QStringLiteral("Ctrl+3");
    QTest::newRow("SAVE TO FILE") << QStringLiteral("Imgsave") << QStringLiteral("Ctrl+S");
    QTest::newRow("COPY") << QStringLiteral("Imgcopy") << QStringLiteral("Ctrl+Shift+C");
    QTest::newRow("TIMER ON") << QStringLiteral("Imgwatch") << QStringLiteral("Ctrl+T");
    QTest::newRow("TIMER OFF") << QStringLiteral("Imgwatchoff") << QStringLiteral("Ctrl+T");
    QTest::newRow("EXIT") << QStringLiteral("Imgexit") << QStringLiteral("Ctrl+Q");
    QTest::newRow("ERASE") << QStringLiteral("Imgerase") << QStringLiteral("Ctrl+Shift+Delete");
    QTest::newRow("ZERO TIMER") << QStringLiteral("Imgzero") << QStringLiteral("Ctrl+0");
}

void tst_Shortcuts::picturesNameTheirKeys()
{
    QFETCH(QString, picture);
    QFETCH(QString, keys);
    // A bare window without the fixture is enough here, since only the pictures' accessible text
    // is read.
    writeideas window;
    QAccessibleInterface* face =
        QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(picture));
    QVERIFY(face);
    const QWidget* widget = window.findChild<QWidget*>(picture);
    // A picture without a tooltip is described by its keys alone. One with tooltip T is described
    // as "T (Ctrl+S)", with its own keys in place of Ctrl+S.
    QCOMPARE(face->text(QAccessible::Description),
             widget->toolTip().isEmpty() ? keys
                                         : widget->toolTip() + QStringLiteral(" (") + keys + u')');
}

void tst_Shortcuts::eachCommandSaysWhatItDid_data()
{
    // What a screen reader hears after each command, whichever way it was given. The status line
    // shows the same words, but for a GO's, whose box shows them already.
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("said");
    // The stopwatch is started and ticked this many times by hand only for the "Timer stopped"
    // rows. The other rows leave it stopped at 0.
    QTest::addColumn<int>("seconds"); // on the stopwatch, which runs, before the keys
    // The first words here are longer than in the shared lists, to show that the announcement
    // carries them in full.
    QTest::newRow("pink GO: the new first words in full")
        << QKeySequence(Qt::CTRL | Qt::Key_1)
        << QStringLiteral("Once upon a time there was a lighthouse") << 0;
    QTest::newRow("lilac GO: all three words")
        << QKeySequence(Qt::CTRL | Qt::Key_2) << QStringLiteral("lantern  lantern  lantern") << 0;
    QTest::newRow("turquoise GO: the subject")
        << QKeySequence(Qt::CTRL | Qt::Key_3) << QStringLiteral("A storm at sea") << 0;
    QTest::newRow("ERASE") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)
                           << QStringLiteral(
                                  "Writing erased; Ctrl+Z in the typing box brings it back")
                           << 0;
    QTest::newRow("COPY") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)
                          << QStringLiteral("Writing copied") << 0;
    QTest::newRow("SAVE TO FILE, once saved")
        << QKeySequence(Qt::CTRL | Qt::Key_S) << QStringLiteral("Writing saved to story.txt") << 0;
    QTest::newRow("TIMER ON") << QKeySequence(Qt::CTRL | Qt::Key_T)
                              << QStringLiteral("Timer started") << 0;
    QTest::newRow("ZERO TIMER") << QKeySequence(Qt::CTRL | Qt::Key_0)
                                << QStringLiteral("Timer set to zero") << 0;
    // The stopped time drops any unit whose count is zero and makes each unit singular at 1. So 0
    // gives "0 seconds", 725 gives "12 minutes 5 seconds", 3661 gives "1 hour 1 minute 1 second"
    // and 7207 gives "2 hours 7 seconds".
    QTest::newRow("TIMER OFF at once")
        << QKeySequence(Qt::CTRL | Qt::Key_T) << QStringLiteral("Timer stopped at 0 seconds") << 0;
    QTest::newRow("TIMER OFF: minutes and seconds, no hours")
        << QKeySequence(Qt::CTRL | Qt::Key_T)
        << QStringLiteral("Timer stopped at 12 minutes 5 seconds") << 12 * 60 + 5;
    QTest::newRow("TIMER OFF: one of each")
        << QKeySequence(Qt::CTRL | Qt::Key_T)
        << QStringLiteral("Timer stopped at 1 hour 1 minute 1 second") << 3600 + 60 + 1;
    QTest::newRow("TIMER OFF: hours and seconds, no minutes")
        << QKeySequence(Qt::CTRL | Qt::Key_T)
        << QStringLiteral("Timer stopped at 2 hours 7 seconds") << 7200 + 7;
    // Alt+B reaches the command through its menu rather than through a picture's shortcut.
    QTest::newRow("Bugreport by its menu key")
        << QKeySequence(Qt::ALT | Qt::Key_B)
        << QStringLiteral("Bug report address put in the first words box") << 0;
}

void tst_Shortcuts::eachCommandSaysWhatItDid()
{
    QFETCH(QKeySequence, keys);
    QFETCH(QString, said);
    QFETCH(int, seconds);
    AppFixture app(
        {{QStringLiteral("firstwords.txt"), "Once upon a time there was a lighthouse\r\n"},
         {QStringLiteral("otherwords.txt"), "lantern\r\n"},
         {QStringLiteral("suggestions.txt"), "A storm at sea\r\n"}});
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTest::keyClicks(ui.Txttypewindow, QStringLiteral("My story"));
    // Timer1 is stopped before the hand-fed ticks, so the stopwatch reads exactly the row's
    // seconds when Ctrl+T stops it.
    ui.Timer1->stop();
    // Only the "Timer stopped" rows start the stopwatch here. The other Ctrl+T row, TIMER ON,
    // begins stopped, so the same keys start it instead.
    if (said.startsWith(QLatin1String("Timer stopped"))) {
        main->Imgwatch_Click();
        for (int i = 0; i < seconds; ++i)
            main->Timer1_Timer();
    }
    auto* announcer = named<Announcer>(main, "announcer");
    QTemporaryDir saves;
    ModalDriver driver;
    // The save dialog is answered with story.txt in a temporary folder, which gives the exact file
    // name the announcement is expected to contain.
    if (said.startsWith(QLatin1String("Writing saved")))
        driver.expectSaveDialog(saves.path(), QStringLiteral("story.txt"));

    QTest::keySequence(ui.Txttypewindow, keys);

    QVERIFY_MODALS_ANSWERED(driver);
    QCOMPARE(announcer->message(), said);
    auto* shown = named<QLabel>(main, "lastAction");
    // Only the three GO rows have "GO:" in their tags ("TIMER OFF:" does not match). For those
    // rows the status line stays empty, while the announcer still speaks.
    const bool go = QByteArrayView(QTest::currentDataTag()).contains("GO:");
    QCOMPARE(shown->text(), go ? QString() : said);
}

void tst_Shortcuts::aGoIsAnnouncedUnlessItsOwnBoxIsReadOut_data()
{
    // A screen reader reads out a change in the box that has the keyboard, as the text that the
    // box leaves selected; an announcement too was heard twice.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("byPicture");
    // The rows cross the two ways of running the pink GO with the two places the keyboard can be.
    QTest::addColumn<bool>("inItsBox"); // the GO's own box has the keyboard
    QTest::addRow("by its keys in its own box: the box reads it")
        << QStringLiteral("txtfirstwds") << false << true;
    QTest::addRow("by its picture in its own box: the box reads it")
        << QStringLiteral("txtfirstwds") << true << true;
    QTest::addRow("by its keys from the typing box: announced")
        << QStringLiteral("Txttypewindow") << false << false;
    QTest::addRow("by its picture from the typing box: announced")
        << QStringLiteral("Txttypewindow") << true << false;
}

void tst_Shortcuts::aGoIsAnnouncedUnlessItsOwnBoxIsReadOut()
{
    QFETCH(QString, focus);
    QFETCH(bool, byPicture);
    QFETCH(bool, inItsBox);
    AppFixture app(oneEntryLists());
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    QWidget* focused = main->findChild<QWidget*>(focus);
    focused->setFocus();
    // QTRY_COMPARE waits, because a focus change can take effect only after events have been
    // processed.
    QTRY_COMPARE(QApplication::focusWidget(), focused);

    // The picture is clicked at its centre, so the press lands inside it.
    if (byPicture)
        QTest::mouseClick(ui.Imggopink, Qt::LeftButton, {}, ui.Imggopink->rect().center());
    else
        QTest::keySequence(focused, QKeySequence(Qt::CTRL | Qt::Key_1));

    QCOMPARE(ui.txtfirstwds->toPlainText(), QStringLiteral("Once upon a time"));
    // When its own box has the keyboard, the GO leaves the new text selected for the screen reader
    // to read and announces nothing. From elsewhere it announces the text and selects nothing.
    QCOMPARE(named<Announcer>(main, "announcer")->message(),
             inItsBox ? QString() : QStringLiteral("Once upon a time"));
    QCOMPARE(ui.txtfirstwds->textCursor().selectedText(),
             inItsBox ? QStringLiteral("Once upon a time") : QString());
    // Even a mouse click on the picture must leave the keyboard where it was.
    QCOMPARE(QApplication::focusWidget(), focused);
}

// Ctrl+Shift+C is COPY for the whole writing. Plain Ctrl+C must still copy just the selection:
// "one two" with two Shift+Left presses selects "wo".
void tst_Shortcuts::ctrlCStillCopiesASelection()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTest::keyClicks(ui.Txttypewindow, QStringLiteral("one two"));
    QTest::keyClick(ui.Txttypewindow, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(ui.Txttypewindow, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(ui.Txttypewindow, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("wo"));
}

void tst_Shortcuts::escapeClosesTheHelpWindowAndNothingElse()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    // The help window is opened through its menu command. Its single window is then read back from
    // its WindowSlot.
    main->mnuhelp_Click();
    Frmhelp* help = WindowSlot<Frmhelp>::peek();
    QApplication::setActiveWindow(help);
    QVERIFY(QTest::qWaitForWindowActive(help));
    // The main window's keys do nothing here.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(!ui.stopwatch->isRunning());
    QVERIFY(help->isVisible());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    // Escape in the main window closes nothing.
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    // Escape goes to the main window's focus widget, and the main window must stay up.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(main->isVisible());
}

QTEST_MAIN(tst_Shortcuts)
#include "tst_shortcuts.moc"
