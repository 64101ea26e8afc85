// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The stopwatch: the counting of one tick, the TIMER ON, TIMER OFF and ZERO TIMER pictures on
// the real main window, the boxes that each tick rewrites, and the real one-second timer.
#define QTEST_QPA_MOUSE_HANDLING // clicks go through the window, to whatever lies on top there
#include "common/ui.h"

#include "app/frmsplash.h"
#include "app/writeideas.h"
#include "common/form.h"
#include "common/picturebutton.h"
#include "common/windowslot.h"
#include "stopwatch/tick.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QString counters(const Ui& ui)
{
    const Stopwatch* watch = ui.stopwatch;
    return QStringLiteral("%1:%2:%3").arg(watch->hrs()).arg(watch->mins()).arg(watch->secs());
}

QString boxes(const Ui& ui)
{
    return QStringLiteral("%1:%2:%3")
        .arg(ui.Txthours->text(), ui.txtmins->text(), ui.txtseconds->text());
}

// Which of the two pictures at the shared place can be seen, and so clicked.
QString visiblePicture(const Ui& ui)
{
    const bool on = ui.Imgwatch->isVisibleTo(ui.board);
    const bool off = ui.Imgwatchoff->isVisibleTo(ui.board);
    if (on == off)
        return QStringLiteral("both or neither");
    return on ? QStringLiteral("TIMER ON") : QStringLiteral("TIMER OFF");
}

QStringList list(std::initializer_list<const char*> items)
{
    QStringList strings;
    for (const char* item : items)
        strings << QString::fromLatin1(item);
    return strings;
}

// A main window as its load leaves it, without the splash. Its timer stands still: the tests
// tick by hand, so that each tick comes exactly where they want it.
std::unique_ptr<writeideas> shownWindow()
{
    auto w = std::make_unique<writeideas>();
    named<QTimer>(w.get(), "Timer1")->stop();
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    return w;
}

} // namespace

class tst_Stopwatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tickCounts_data();
    void tickCounts();
    void picturesSwitchTheStopwatch_data();
    void picturesSwitchTheStopwatch();
    void zeroLeavesTheBoxesUntilTheNextTick();
    void aStoppedTickRewritesTheBoxes();
    void realTimerFillsTheBoxesBehindTheSplash();
};

void tst_Stopwatch::tickCounts_data()
{
    QTest::addColumn<int>("hrs");
    QTest::addColumn<int>("mins");
    QTest::addColumn<int>("secs");
    QTest::addColumn<int>("timing");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("after");

    QTest::newRow("60 ticks from zero make one minute")
        << 0 << 0 << 0 << 1 << 60 << QStringLiteral("0:1:0");
    QTest::newRow("59 minutes 59 seconds carry into the first hour")
        << 0 << 59 << 59 << 1 << 1 << QStringLiteral("1:0:0");
    QTest::newRow("the hours go past 24 without wrapping")
        << 23 << 59 << 59 << 1 << 1 << QStringLiteral("24:0:0");
    QTest::newRow("an hour later the hours show 25")
        << 24 << 0 << 0 << 1 << 3600 << QStringLiteral("25:0:0");
    QTest::newRow("the last second before the limit is counted")
        << 32767 << 59 << 58 << 1 << 1 << QStringLiteral("32767:59:59");
    QTest::newRow("a minute carries at the top hour")
        << 32767 << 0 << 59 << 1 << 1 << QStringLiteral("32767:1:0");
    QTest::newRow("the last hour before the limit is reached")
        << 32766 << 59 << 59 << 1 << 1 << QStringLiteral("32767:0:0");
    QTest::newRow("at 32767:59:59 the stopwatch holds")
        << 32767 << 59 << 59 << 1 << 100 << QStringLiteral("32767:59:59");
    QTest::newRow("nothing counts while the stopwatch is stopped")
        << 5 << 6 << 7 << 0 << 100 << QStringLiteral("5:6:7");
}

void tst_Stopwatch::tickCounts()
{
    QFETCH(int, hrs);
    QFETCH(int, mins);
    QFETCH(int, secs);
    QFETCH(int, timing);
    QFETCH(int, ticks);
    QFETCH(QString, after);

    auto h = qint16(hrs), m = qint16(mins), s = qint16(secs);
    for (int i = 0; i < ticks; ++i)
        stopwatch::tick(s, m, h, qint16(timing));
    QCOMPARE(QStringLiteral("%1:%2:%3").arg(h).arg(m).arg(s), after);
}

void tst_Stopwatch::picturesSwitchTheStopwatch_data()
{
    // Steps: "timer" clicks the place where TIMER ON and TIMER OFF lie one over the other,
    // "zero" clicks ZERO TIMER, "tick" is one tick of the timer. After each step: the picture
    // that shows there and the counters, hours:minutes:seconds.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("the stopwatch starts stopped, and ticks do not count")
        << list({"tick", "tick"}) << list({"TIMER ON 0:0:0", "TIMER ON 0:0:0"});
    QTest::newRow("started it counts; stopped it holds; started again it goes on")
        << list({"timer", "tick", "tick", "timer", "tick", "timer", "tick"})
        << list({"TIMER OFF 0:0:0", "TIMER OFF 0:0:1", "TIMER OFF 0:0:2", "TIMER ON 0:0:2",
                 "TIMER ON 0:0:2", "TIMER OFF 0:0:2", "TIMER OFF 0:0:3"});
    QTest::newRow("zero while running stops the stopwatch and clears the counters")
        << list({"timer", "tick", "tick", "zero", "tick"})
        << list({"TIMER OFF 0:0:0", "TIMER OFF 0:0:1", "TIMER OFF 0:0:2", "TIMER ON 0:0:0",
                 "TIMER ON 0:0:0"});
    QTest::newRow("zero while stopped clears the counters, and a start counts from zero")
        << list({"timer", "tick", "timer", "zero", "timer", "tick"})
        << list({"TIMER OFF 0:0:0", "TIMER OFF 0:0:1", "TIMER ON 0:0:1", "TIMER ON 0:0:0",
                 "TIMER OFF 0:0:0", "TIMER OFF 0:0:1"});
}

void tst_Stopwatch::picturesSwitchTheStopwatch()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, after);
    const auto window = shownWindow();
    QVERIFY(window);
    writeideas& w = *window;
    const Ui ui(&w);
    const QPoint timerPlace = ui.Imgwatch->geometry().center();

    for (int i = 0; i < steps.size(); ++i) {
        if (steps.at(i) == QLatin1String("timer"))
            QTest::mouseClick(ui.board, Qt::LeftButton, {}, timerPlace);
        else if (steps.at(i) == QLatin1String("zero"))
            QTest::mouseClick(ui.Imgzero, Qt::LeftButton);
        else
            w.Timer1_Timer();
        const QString state = visiblePicture(ui) + QLatin1Char(' ') + counters(ui);
        QVERIFY2(state == after.at(i),
                 qPrintable(
                     QStringLiteral("after step %1 (%2): %3").arg(i + 1).arg(steps.at(i), state)));
    }
}

void tst_Stopwatch::zeroLeavesTheBoxesUntilTheNextTick()
{
    const auto window = shownWindow();
    QVERIFY(window);
    writeideas& w = *window;
    const Ui ui(&w);
    w.Imgwatch_Click();
    for (int i = 0; i < 61; ++i)
        w.Timer1_Timer();
    QCOMPARE(boxes(ui), QStringLiteral("0:1:1"));

    QTest::mouseClick(ui.Imgzero, Qt::LeftButton);
    QCOMPARE(counters(ui), QStringLiteral("0:0:0"));
    QCOMPARE(boxes(ui), QStringLiteral("0:1:1"));

    w.Timer1_Timer();
    QCOMPARE(boxes(ui), QStringLiteral("0:0:0"));
}

void tst_Stopwatch::aStoppedTickRewritesTheBoxes()
{
    const auto window = shownWindow();
    QVERIFY(window);
    writeideas& w = *window;
    const Ui ui(&w);
    w.Imgwatch_Click();
    for (int i = 0; i < 67; ++i)
        w.Timer1_Timer();
    w.Imgwatchoff_Click();
    QTest::keyClicks(ui.Txthours, QStringLiteral("x"));
    QTest::keyClicks(ui.txtmins, QStringLiteral("12"));
    ui.txtseconds->clear();
    QCOMPARE(boxes(ui), QStringLiteral("0x:112:"));

    w.Timer1_Timer();
    // Plain decimal text: no leading zero, no sign, no space.
    QCOMPARE(boxes(ui), QStringLiteral("0:1:7"));
    QCOMPARE(counters(ui), QStringLiteral("0:1:7"));

    // A box that already shows its count is left alone: a selection in it stays, and nothing
    // tells a screen reader that its text changed.
    ui.txtseconds->setSelection(0, 1);
    QSignalSpy changes(ui.txtseconds, &QLineEdit::textChanged);
    w.Timer1_Timer();
    QVERIFY(ui.txtseconds->hasSelectedText());
    QCOMPARE(changes.count(), 0);
}

void tst_Stopwatch::realTimerFillsTheBoxesBehindTheSplash()
{
    // The start-up as main() does it, in an empty folder: the splash comes up, the main window
    // stays hidden behind it, and its timer still ticks.
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    for (const char* name : {"firstwords.txt", "otherwords.txt", "suggestions.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QDir::setCurrent(dir.path()));
    writeideas* w = WindowSlot<writeideas>::get();
    const Ui ui(w);
    QCOMPARE(boxes(ui), QStringLiteral("::"));
    loadForm(w);
    QDir::setCurrent(previous);

    QVERIFY(WindowSlot<frmSplash>::peek() && WindowSlot<frmSplash>::peek()->isVisible());
    QVERIFY(!w->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(boxes(ui), QStringLiteral("0:0:0"), 3000);
    QVERIFY(!w->isVisible());

    WindowSlot<frmSplash>::peek()->hide();
    WindowSlot<frmSplash>::release();
    delete w;
}

QTEST_MAIN(tst_Stopwatch)
#include "tst_stopwatch.moc"
