// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The word goal: reached is told once a goal, however the count goes up and down; it is kept for
// the next start; and in the real window its keys ask, the status line shows the way to it and
// the writer hears when it is reached.
#include "common/appfixture.h"
#include "common/modaldriver.h"
#include "common/ui.h"

#include "common/announcer.h"
#include "status/numberdialog.h"
#include "status/settings.h"
#include "status/wordgoal.h"

#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QtTest>

using namespace Qt::StringLiterals;

class tst_WordGoal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reachingIsToldOnceAGoal_data();
    void reachingIsToldOnceAGoal();
    void theGoalIsKeptForTheNextStart();
    void theKeysAskShowAndTellInTheWindow();
};

void tst_WordGoal::reachingIsToldOnceAGoal_data()
{
    QTest::addColumn<QString>("steps"); // a number: the words counted; "goal N"; "clear"
    QTest::addColumn<int>("told");
    QTest::newRow("told as the fifth word comes, not after") << "goal 5, 1, 2, 3, 4, 5, 6, 7" << 1;
    QTest::newRow("not told one word short") << "goal 5, 3, 4, 4" << 0;
    QTest::newRow("falling below and coming back tells nothing more")
        << "goal 5, 5, 4, 2, 5, 9" << 1;
    QTest::newRow("set anew, the same goal is told again") << "goal 5, 5, goal 5, 5" << 2;
    QTest::newRow("a goal set below the words written is reached at once") << "7, goal 5" << 1;
    QTest::newRow("cleared, nothing is told") << "goal 5, clear, 8" << 0;
    QTest::newRow("a higher goal set after the first was reached")
        << "goal 5, 6, goal 10, 9, 10" << 2;
}

void tst_WordGoal::reachingIsToldOnceAGoal()
{
    QFETCH(QString, steps);
    QFETCH(int, told);
    QTemporaryDir config;
    Settings settings(config.filePath(QStringLiteral("brellin.conf")));
    settings.load();
    QWidget window;
    WordGoal goal(&settings, &window);
    QStringList said;
    connect(&goal, &WordGoal::reached, &goal, [&said](const QString& words) { said << words; });
    for (const QString& step : steps.split(QStringLiteral(", "))) {
        if (step.startsWith(QStringLiteral("goal ")))
            goal.set(step.mid(5).toInt());
        else if (step == QStringLiteral("clear"))
            goal.clear();
        else
            goal.count(step.toInt());
    }
    QCOMPARE(said.size(), told);
    if (told > 0)
        QCOMPARE(said.constLast(), QStringLiteral("Goal reached: %1 words").arg(goal.goal()));
}

void tst_WordGoal::theGoalIsKeptForTheNextStart()
{
    QTemporaryDir config;
    const QString path = config.filePath(QStringLiteral("brellin.conf"));
    QWidget window;
    {
        Settings settings(path);
        settings.load();
        WordGoal goal(&settings, &window);
        goal.restore();
        QCOMPARE(goal.goal(), 0);
        QCOMPARE(goal.offered(), WordGoal::firstOffer);
        goal.set(750);
    }
    {
        Settings settings(path);
        settings.load();
        WordGoal goal(&settings, &window);
        goal.restore();
        QCOMPARE(goal.goal(), 750);
        // Cleared, the number is still offered the next time.
        goal.clear();
    }
    {
        Settings settings(path);
        settings.load();
        WordGoal goal(&settings, &window);
        goal.restore();
        QCOMPARE(goal.goal(), 0);
        QCOMPARE(goal.offered(), 750);
    }
    // A kept number out of the limits is no goal.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nwordGoal=100001\nwordGoalOffered=-3\n");
    file.close();
    Settings settings(path);
    settings.load();
    WordGoal goal(&settings, &window);
    goal.restore();
    QCOMPARE(goal.goal(), 0);
    QCOMPARE(goal.offered(), WordGoal::firstOffer);
}

void tst_WordGoal::theKeysAskShowAndTellInTheWindow()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    auto* action = named<QAction>(main, "wordGoal");
    QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+G")));
    auto* announcer = named<Announcer>(main, "announcer");
    auto* words = named<QLabel>(main, "goalWords");
    auto* lastAction = named<QLabel>(main, "lastAction");
    QVERIFY(!words->isVisible());

    ModalDriver driver;
    int offered = 0;
    driver.expect<NumberDialog>(
        [&offered](NumberDialog* dialog) {
            offered = dialog->value();
            QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("other")));
            dialog->box()->setValue(5);
            dialog->accept();
        },
        QStringLiteral("goalQuestion"));
    action->trigger();
    QVERIFY_MODALS_ANSWERED(driver);
    QCOMPARE(offered, 300);
    QCOMPARE(announcer->message(), u"Word goal set: 5 words"_s);
    QVERIFY(words->isVisible());
    QCOMPARE(words->text(), u"0 of 5 words"_s);

    QTest::keyClicks(ui.Txttypewindow, QStringLiteral("one two three four"));
    QTRY_COMPARE(words->text(), u"4 of 5 words"_s);
    QCOMPARE(named<QAction>(main, "whereAmI")->isEnabled(), true);
    named<QAction>(main, "whereAmI")->trigger();
    QCOMPARE(announcer->message(),
             u"4 words; 1 word to the goal of 5; 0 seconds on the stopwatch"_s);
    QTest::keyClicks(ui.Txttypewindow, QStringLiteral(" five"));
    QTRY_COMPARE(announcer->message(), u"Goal reached: 5 words"_s);
    QCOMPARE(lastAction->text(), u"Goal reached: 5 words"_s);
    QCOMPARE(words->text(), u"5 of 5 words"_s);

    // Below it and back: nothing more is said.
    announcer->announce(QString());
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(ui.Txttypewindow, Qt::Key_Backspace);
    QTRY_COMPARE(words->text(), u"4 of 5 words"_s);
    QTest::keyClicks(ui.Txttypewindow, QStringLiteral(" again"));
    // The words shown and the goal's news come from the same count.
    QTRY_COMPARE(words->text(), u"5 of 5 words"_s);
    QCOMPARE(announcer->message(), QString());
    // F8 at once after a key, before the count shown has caught up, measures the goal by the
    // words it gives.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(ui.Txttypewindow, Qt::Key_Backspace);
    named<QAction>(main, "whereAmI")->trigger();
    QCOMPARE(announcer->message(),
             u"4 words; 1 word to the goal of 5; 0 seconds on the stopwatch"_s);

    // A goal below the words written is reached as it is set, and the command says so.
    driver.expect<NumberDialog>(
        [](NumberDialog* dialog) {
            dialog->box()->setValue(3);
            dialog->accept();
        },
        QStringLiteral("goalQuestion"));
    action->trigger();
    QVERIFY_MODALS_ANSWERED(driver);
    QCOMPARE(announcer->message(), u"Word goal set: 3 words; the writing has reached it already"_s);
    QCOMPARE(lastAction->text(), announcer->message());

    // Asked again with a goal set, the dialog offers first to clear it.
    driver.expect<NumberDialog>(
        [](NumberDialog* dialog) {
            auto* clear = dialog->findChild<QPushButton*>(QStringLiteral("other"));
            QVERIFY(clear);
            QVERIFY(clear->isDefault());
            QCOMPARE(dialog->value(), 3);
            clear->click();
        },
        QStringLiteral("goalQuestion"));
    action->trigger();
    QVERIFY_MODALS_ANSWERED(driver);
    QCOMPARE(announcer->message(), u"Word goal cleared"_s);
    QVERIFY(!words->isVisible());
}

QTEST_MAIN(tst_WordGoal)
#include "tst_wordgoal.moc"
