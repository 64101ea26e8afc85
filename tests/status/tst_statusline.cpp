// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The status line below the board: where it lies and what takes no focus, the live word count,
// the saved file's name, the text size and its keys, and what F8 says.
#include "common/appfixture.h"
#include "common/files.h"
#include "common/modaldriver.h"
#include "common/ui.h"

#include "common/announcer.h"
#include "status/statusline.h"

#include <QAccessible>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <initializer_list>

namespace {

// Looks only inside the status bar named statusLine, so a label of the same name elsewhere in the
// window is never taken.
QLabel* part(const writeideas* window, const char* name)
{
    return named<QLabel>(named<QStatusBar>(window, "statusLine"), name);
}

// Shown and reachable as the writer meets it: maximised, active, the focus in the typing box.
writeideas* startWriting(AppFixture& app)
{
    writeideas* main = app.startAndDismiss();
    QApplication::setActiveWindow(main);
    // QVERIFY can only leave a void function, so a window that never turns active comes back as
    // nullptr for the caller to check.
    if (!QTest::qWaitForWindowActive(main))
        return nullptr;
    // The typing box is reached by name here, with no Ui at hand.
    named<QPlainTextEdit>(main, "Txttypewindow")->setFocus();
    return main;
}

} // namespace

class tst_StatusLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void liesBelowTheBoardAndTakesNoFocus();
    void oneStatusBarHoldsTheAnnouncements();
    void countsTheWordsAsTheWriterTypes_data();
    void countsTheWordsAsTheWriterTypes();
    void namesTheSavedFileWhileTheWritingDiffers();
    void textSizeKeysAndWheelStepWithinTheirLimits_data();
    void textSizeKeysAndWheelStepWithinTheirLimits();
    void theTextSizeComesBackAtTheNextStart();
    void timeIsSaidInWords_data();
    void timeIsSaidInWords();
    void f8SaysTheCountAndTheStopwatch();
};

void tst_StatusLine::liesBelowTheBoardAndTakesNoFocus()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    auto* bar = named<QStatusBar>(main, "statusLine");
    QVERIFY(bar->isVisible());

    // At the design size the board keeps its 573 rows between the menu bar and the status line,
    // which is as tall as the menu bar; maximised it only grows.
    main->showNormal();
    // Lets the resize to the normal state take effect before sizes are read.
    QCoreApplication::processEvents();
    const int menuHeight = main->menuBar()->height();
    // With a menu bar 30 pixels high, say, the window is 900 by 573 + 60 = 633.
    QCOMPARE(main->size(), QSize(900, 573 + 2 * menuHeight));
    QCOMPARE(ui.board->geometry(), QRect(0, menuHeight, 900, 573));
    QCOMPARE(bar->geometry(), QRect(0, menuHeight + 573, 900, menuHeight));
    main->showMaximized();
    // Maximising takes effect through the window system, so the board's growth is waited for.
    QTRY_VERIFY(ui.board->height() > 573);
    // QRect::bottom is top + height − 1, so a top one below it means the bar and the board touch
    // with no gap.
    QCOMPARE(bar->geometry().top(), ui.board->geometry().bottom() + 1);

    // Nothing in it takes the focus, by Tab or by a click.
    for (QWidget* widget : bar->findChildren<QWidget*>())
        QVERIFY2(widget->focusPolicy() == Qt::NoFocus, qPrintable(widget->objectName()));
    // The bar itself takes no focus either, not only what is in it.
    QCOMPARE(bar->focusPolicy(), Qt::NoFocus);

    // Each part says what it is to a screen reader, and reads out what it shows.
    for (const char* name : {"lastAction", "savedFile", "textSize", "wordCount"}) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(part(main, name));
        QVERIFY2(!face->text(QAccessible::Description).isEmpty(), name);
        QCOMPARE(face->text(QAccessible::Name), part(main, name)->text());
    }
}

void tst_StatusLine::oneStatusBarHoldsTheAnnouncements()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    QList<QAccessibleInterface*> bars;
    // Walks the whole accessibility tree from the window, breadth first, taking every node with
    // the status bar role.
    QList<QAccessibleInterface*> todo = {QAccessible::queryAccessibleInterface(main)};
    while (!todo.isEmpty()) {
        QAccessibleInterface* face = todo.takeFirst();
        if (face->role() == QAccessible::StatusBar)
            bars << face;
        for (int i = 0; i < face->childCount(); ++i)
            todo << face->child(i);
    }
    // There must be exactly one, and it must be the window's statusLine bar.
    QCOMPARE(bars.size(), 1);
    QCOMPARE(bars[0]->object(), named<QStatusBar>(main, "statusLine"));

    // The announcement must show up as a Notification child of that one bar, with the words as its
    // name, and only once.
    named<Announcer>(main, "announcer")->announce(QStringLiteral("Writing copied"));
    QStringList notifications;
    for (int i = 0; i < bars[0]->childCount(); ++i)
        if (bars[0]->child(i)->role() == QAccessible::Notification)
            notifications << bars[0]->child(i)->text(QAccessible::Name);
    QCOMPARE(notifications, QStringList{QStringLiteral("Writing copied")});
}

void tst_StatusLine::countsTheWordsAsTheWriterTypes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("selectedLeft"); // characters selected leftwards from the end
    QTest::addColumn<QString>("shown");
    QTest::newRow("an empty box") << QString() << 0 << QStringLiteral("0 words");
    QTest::newRow("one word") << QStringLiteral("Once") << 0 << QStringLiteral("1 word");
    QTest::newRow("three words") << QStringLiteral("one two three") << 0
                                 << QStringLiteral("3 words");
    // Seven characters left from the end of "one two three" select "o three", so part of a word
    // counts as a word.
    QTest::newRow("a selection of one word and a half")
        << QStringLiteral("one two three") << 7 << QStringLiteral("2 of 3 words");
    // Only the trailing space is selected, so 0 of the 2.
    QTest::newRow("a selection of nothing but a space")
        << QStringLiteral("one two ") << 1 << QStringLiteral("0 of 2 words");
    // All of "Once" is selected, and both sides stay singular.
    QTest::newRow("the count of a single word stays singular")
        << QStringLiteral("Once") << 4 << QStringLiteral("1 of 1 word");
}

void tst_StatusLine::countsTheWordsAsTheWriterTypes()
{
    QFETCH(QString, typed);
    QFETCH(int, selectedLeft);
    QFETCH(QString, shown);
    AppFixture app;
    writeideas* main = startWriting(app);
    QVERIFY(main);
    const Ui ui(main);
    QLabel* words = part(main, "wordCount");
    QCOMPARE(words->text(), QStringLiteral("0 words"));

    QTest::keyClicks(ui.Txttypewindow, typed);
    // Each Shift+Left grows the selection by one character to the left.
    for (int i = 0; i < selectedLeft; ++i)
        QTest::keyClick(ui.Txttypewindow, Qt::Key_Left, Qt::ShiftModifier);
    // Not at every key: a few times a second at most, so that counting never holds up typing.
    if (!typed.isEmpty())
        QCOMPARE(words->text(), QStringLiteral("0 words"));
    // Then the test waits for the delayed refresh to bring the expected words.
    QTRY_COMPARE(words->text(), shown);
}

void tst_StatusLine::namesTheSavedFileWhileTheWritingDiffers()
{
    AppFixture app;
    writeideas* main = startWriting(app);
    QVERIFY(main);
    const Ui ui(main);
    QLabel* file = part(main, "savedFile");
    // Hidden until the writing has been saved once.
    QVERIFY(file->isHidden());
    QTest::keyClicks(ui.Txttypewindow, QStringLiteral("The fog came in"));

    QTemporaryDir saves;
    ModalDriver driver;
    // The driver answers the save dialog with story.txt in a fresh folder.
    driver.expectSaveDialog(saves.path(), QStringLiteral("story.txt"));
    QTest::keyClick(ui.Txttypewindow, Qt::Key_S, Qt::ControlModifier);
    QVERIFY_MODALS_ANSWERED(driver);
    QVERIFY(file->isVisible());
    // The label shows the bare name, and the tooltip the full path.
    QCOMPARE(file->text(), QStringLiteral("story.txt"));
    QCOMPARE(file->toolTip(), saves.filePath(QStringLiteral("story.txt")));
    // The window title does not take the name.
    QCOMPARE(main->windowTitle(), QStringLiteral("Brellin"));

    QTest::keyClicks(ui.Txttypewindow, QStringLiteral(" at noon"));
    // Once the writing differs, the name gains " – not saved"; this is waited for rather than read
    // at once.
    QTRY_COMPARE(file->text(), QStringLiteral("story.txt – not saved"));
    // Undone back to what was saved, it is saved again.
    QTest::keyClick(ui.Txttypewindow, Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(file->text(), QStringLiteral("story.txt"));
    // After Imgerase_Click the writing no longer matches the file.
    main->Imgerase_Click();
    QTRY_COMPARE(file->text(), QStringLiteral("story.txt – not saved"));
}

void tst_StatusLine::textSizeKeysAndWheelStepWithinTheirLimits_data()
{
    QTest::addColumn<QStringList>("keys"); // key sequences, or "wheel N" for a turn with Ctrl
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QString>("said"); // after the last key
    const auto row = [](const char* name, std::initializer_list<const char*> keys, qreal points,
                        const char* said, int times = 1) {
        QStringList pressed;
        // times repeats the whole list, for example 25 presses of Ctrl++ from 12 points, which
        // would pass 72 if nothing held it.
        for (int i = 0; i < times; ++i)
            for (const char* key : keys)
                pressed << QString::fromLatin1(key);
        QTest::newRow(name) << pressed << points << QString::fromUtf8(said);
    };
    // Each Ctrl++ adds 2 points here: 12, 14, 16, 18.
    row("Ctrl++ three times", {"Ctrl++", "Ctrl++", "Ctrl++"}, 18, "Text size 18 points");
    row("Ctrl+= as Ctrl++", {"Ctrl+="}, 14, "Text size 14 points");
    // One step down from 12 is 11.
    row("Ctrl+- once", {"Ctrl+-"}, 11, "Text size 11 points");
    row("Ctrl+Alt+0 back to 12", {"Ctrl++", "Ctrl++", "Ctrl+Alt+0"}, 12, "Text size 12 points");
    row("no bigger than 72 points", {"Ctrl++"}, 72, "Text size 72 points, the largest", 25);
    row("no smaller than 8 points", {"Ctrl+-"}, 8, "Text size 8 points, the smallest", 10);
    // 120 is one wheel notch and gives 14, as one Ctrl++ does; said is left empty, so the
    // announcement is not checked.
    row("Ctrl+wheel up a notch", {"wheel 120"}, 14, nullptr);
    row("Ctrl+wheel down two notches", {"wheel -240"}, 10, nullptr);
    // Three turns of 40 add up to one notch of 120, so small parts are not lost.
    row("Ctrl+wheel in small parts, as a touchpad turns it", {"wheel 40", "wheel 40", "wheel 40"},
        14, nullptr);
    // Ctrl+0 is not a size key: the size stays 12 and the timer words are said.
    row("Ctrl+0 stays ZERO TIMER", {"Ctrl+0"}, 12, "Timer set to zero");
}

void tst_StatusLine::textSizeKeysAndWheelStepWithinTheirLimits()
{
    QFETCH(QStringList, keys);
    QFETCH(qreal, points);
    QFETCH(QString, said);
    AppFixture app;
    writeideas* main = startWriting(app);
    QVERIFY(main);
    const Ui ui(main);
    QTest::keyClicks(ui.Txttypewindow, QStringLiteral("Some writing"));
    const QRect place = ui.Txttypewindow->geometry();
    auto* announcer = named<Announcer>(main, "announcer");

    for (const QString& key : keys) {
        if (key.startsWith(QLatin1String("wheel "))) {
            // mid(6) takes off "wheel ", leaving the signed delta.
            const int delta = key.mid(6).toInt();
            QWidget* viewport = ui.Txttypewindow->viewport();
            const QPointF at(50, 50);
            // angleDelta carries the turn, pixelDelta stays empty and Ctrl is held; the event is
            // sent straight to the viewport, where a plain text edit takes its wheel events.
            QWheelEvent turn(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta),
                             Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(viewport, &turn);
        } else {
            QTest::keySequence(ui.Txttypewindow, QKeySequence(key));
        }
        const qreal now = ui.Txttypewindow->font().pointSizeF();
        // Checked after every key or turn, so passing a limit and coming back would still fail.
        QVERIFY2(now >= 8 && now <= 72, qPrintable(QString::number(now)));
    }
    QCOMPARE(ui.Txttypewindow->font().pointSizeF(), points);
    // The writing stays bold at every size.
    QVERIFY(ui.Txttypewindow->font().bold());
    // The label says pt, while the announcement says points.
    QCOMPARE(part(main, "textSize")->text(), QStringLiteral("Text size %1 pt").arg(points));
    if (!said.isEmpty()) {
        QCOMPARE(announcer->message(), said);
        QCOMPARE(part(main, "lastAction")->text(), said);
    }
    // The box keeps its place and size, its writing and the focus.
    QCOMPARE(ui.Txttypewindow->geometry(), place);
    QCOMPARE(ui.Txttypewindow->toPlainText(), QStringLiteral("Some writing"));
    QCOMPARE(QApplication::focusWidget(), ui.Txttypewindow);
}

void tst_StatusLine::theTextSizeComesBackAtTheNextStart()
{
    QTemporaryDir config;
    {
        AppFixture app;
        // Set after the fixture and before the start, so both runs use this folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        writeideas* main = startWriting(app);
        QVERIFY(main);
        for (int i = 0; i < 3; ++i)
            QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Ctrl++")));
    }
    const QString file = config.filePath(QStringLiteral("brellin/brellin.conf"));
    // Three Ctrl++ from 12 give 18, which is what must be in the file.
    QVERIFY2(readAll(file).contains("textSize=18"), readAll(file).constData());

    AppFixture app;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    QCOMPARE(ui.Txttypewindow->font().pointSizeF(), 18.0);
    QCOMPARE(part(main, "textSize")->text(), QStringLiteral("Text size 18 pt"));
    // The other boxes keep theirs.
    QCOMPARE(ui.txtfirstwds->font().pointSizeF(), 9.75);
}

void tst_StatusLine::timeIsSaidInWords_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("said");
    // Parts that are zero are left out, as in "1 hour", except when all is zero.
    QTest::newRow("nothing yet") << 0 << QStringLiteral("0 seconds");
    QTest::newRow("one second") << 1 << QStringLiteral("1 second");
    QTest::newRow("a minute and five seconds") << 65 << QStringLiteral("1 minute 5 seconds");
    QTest::newRow("an hour exactly") << 3600 << QStringLiteral("1 hour");
    QTest::newRow("an hour, two minutes, five seconds")
        << 3725 << QStringLiteral("1 hour 2 minutes 5 seconds");
    QTest::newRow("two hours and a minute") << 7260 << QStringLiteral("2 hours 1 minute");
}

void tst_StatusLine::timeIsSaidInWords()
{
    QFETCH(int, seconds);
    QFETCH(QString, said);
    QCOMPARE(StatusLine::timeWords(std::chrono::seconds(seconds)), said);
}

void tst_StatusLine::f8SaysTheCountAndTheStopwatch()
{
    AppFixture app;
    writeideas* main = startWriting(app);
    QVERIFY(main);
    const Ui ui(main);
    // Stopped so that the stopwatch moves only by the calls below.
    ui.Timer1->stop();
    // "one two three " 4000 times is 12,000 words.
    ui.Txttypewindow->setPlainText(QStringLiteral("one two three ").repeated(4000));
    main->Imgwatch_Click();
    // 65 ticks make 1 minute 5 seconds.
    for (int i = 0; i < 65; ++i)
        main->Timer1_Timer();
    auto* announcer = named<Announcer>(main, "announcer");

    // At once, not after the count's next refresh.
    QTest::keyClick(ui.txtfirstwds, Qt::Key_F8);
    // F8 is pressed in txtfirstwds, and the typing box's count is still given.
    const QString said = QStringLiteral("12,000 words; 1 minute 5 seconds on the stopwatch");
    QCOMPARE(announcer->message(), said);
    QCOMPARE(part(main, "lastAction")->text(), said);
    QCOMPARE(part(main, "wordCount")->text(), QStringLiteral("12,000 words"));

    ui.Txttypewindow->moveCursor(QTextCursor::Start);
    for (int i = 0; i < 7; ++i)
        ui.Txttypewindow->moveCursor(QTextCursor::Right, QTextCursor::KeepAnchor);
    QTest::keyClick(ui.Txttypewindow, Qt::Key_F8);
    QCOMPARE(announcer->message(),
             QStringLiteral("2 of 12,000 words; 1 minute 5 seconds on the stopwatch"));

    // The few words stay a few seconds, then go; the count stays.
    auto* shown = main->findChild<QTimer*>(QStringLiteral("actionShown"));
    // The words are cleared by a timer named actionShown, which is running now with an interval of
    // 2 to 10 seconds.
    QVERIFY(shown && shown->isActive());
    QVERIFY(shown->interval() >= 2000 && shown->interval() <= 10000);
    // Its timeout is raised directly rather than waited for.
    QMetaObject::invokeMethod(shown, "timeout");
    QCOMPARE(part(main, "lastAction")->text(), QString());
    QCOMPARE(part(main, "wordCount")->text(), QStringLiteral("2 of 12,000 words"));
}

QTEST_MAIN(tst_StatusLine)
#include "tst_statusline.moc"
