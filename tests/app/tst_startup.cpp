// The start-up as the user meets it: the splash first, the main window only after a click or a
// key, and a clear word about any word list that could not be read.
#include "common/appfixture.h"

#include "app/picturebutton.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

class TestStartup : public QObject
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
    void exitEndsEventLoopAtOnce();
    void closingMainWindowEndsProgram();
};

void TestStartup::splashComesFirstAndMainWindowStaysHidden()
{
    AppFixture app;
    writeideas* main = app.start();
    frmSplash* splash = WindowSlot<frmSplash>::peek();
    QVERIFY(splash);
    QVERIFY(splash->isVisible());
    QVERIFY(!main->isVisible());
    QCOMPARE(splash->lblLicenseTo->text(), QStringLiteral("FREEWARE"));
    QCOMPARE(splash->geometry(), QRect(40, 77, 367, 357));
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);

    // The timer ticks, and still only the splash is up: it has no time-out.
    QSignalSpy ticks(main->Timer1, &QTimer::timeout);
    QVERIFY(ticks.wait(3000));
    QVERIFY(!main->isVisible());
    QVERIFY(splash->isVisible());
}

void TestStartup::clickAnywhereOnSplashHandsOver_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QPoint>("point");
    QTest::newRow("a click on the picture") << QString() << QPoint(150, 150);
    QTest::newRow("a click on the margin right of the picture") << QString() << QPoint(340, 100);
    QTest::newRow("a click on the margin below the picture") << QString() << QPoint(40, 340);
    QTest::newRow("a click on FREEWARE") << QStringLiteral("label") << QPoint(10, 5);
}

void TestStartup::clickAnywhereOnSplashHandsOver()
{
    QFETCH(QString, where);
    QFETCH(QPoint, point);
    AppFixture app;
    writeideas* main = app.start();
    QPointer<frmSplash> splash = WindowSlot<frmSplash>::peek();
    QVERIFY(QTest::qWaitForWindowExposed(splash));

    QWidget* target = where.isEmpty() ? static_cast<QWidget*>(splash) : splash->lblLicenseTo;
    QTest::mouseClick(target, Qt::LeftButton, {}, point);

    QVERIFY(main->isVisible());
    QVERIFY(main->isMaximized());
    QCOMPARE(main->focusWidget(), main->txtfirstwds);
    QVERIFY(WindowSlot<frmSplash>::isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(splash.isNull());
}

void TestStartup::onlyCharacterKeysDismissSplash_data()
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

void TestStartup::onlyCharacterKeysDismissSplash()
{
    QFETCH(int, key);
    QFETCH(bool, dismisses);
    AppFixture app;
    writeideas* main = app.start();
    frmSplash* splash = WindowSlot<frmSplash>::peek();

    QTest::keyClick(splash, Qt::Key(key));

    QCOMPARE(main->isVisible(), dismisses);
    QCOMPARE(splash->isVisible(), !dismisses);
    QCOMPARE(WindowSlot<frmSplash>::isEmpty(), dismisses);
}

void TestStartup::closingSplashOtherwiseStillHandsOver()
{
    AppFixture app;
    writeideas* main = app.start();
    WindowSlot<frmSplash>::peek()->close();
    QVERIFY(main->isVisible());
    QVERIFY(WindowSlot<frmSplash>::isEmpty());
}

void TestStartup::loadFillsPromptsAndLists()
{
    AppFixture app;
    writeideas* main = app.start();
    QCOMPARE(main->txtfirstwds->toPlainText(),
             QStringLiteral("Press go for first words or Titles"));
    QCOMPARE(main->txtkeyword->toPlainText(),
             QStringLiteral("Press go for suggested words to include in your writing"));
    QCOMPARE(main->txtsuggest->toPlainText(),
             QStringLiteral("Press go for ideas for subjects to write about"));
    QCOMPARE(main->state.gap, QStringLiteral("  "));
    QCOMPARE(main->state.timing, qint16(0));
    QCOMPARE(main->state.countfirst, 2);
    QCOMPARE(main->state.countother, 3);
    QCOMPARE(main->state.countsuggs, 1);
    QCOMPARE(main->state.firstwords[1], QStringLiteral("Salt and Smoke"));
    QCOMPARE(main->state.otherwords[2], QStringLiteral("copper"));
    QVERIFY(main->state.otherwords[3].isEmpty());
    QVERIFY(main->loadProblems().isEmpty());
    QVERIFY(main->Txttypewindow->toPlainText().isEmpty());
    QVERIFY(main->Imgwatch->isVisibleTo(main));
    QVERIFY(!main->Imgwatchoff->isVisibleTo(main));
}

void TestStartup::unreadableListIsReportedAndOthersLoad_data()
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

void TestStartup::unreadableListIsReportedAndOthersLoad()
{
    QFETCH(QString, broken);
    QFETCH(bool, folder);
    QFETCH(QString, reason);
    AppFixture::Lists lists = AppFixture::defaultLists();
    lists.erase(broken);
    AppFixture app(lists);
    if (folder)
        QVERIFY(QDir(app.path()).mkdir(broken));

    writeideas* main = app.start();
    const QStringList problems = main->loadProblems();
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().contains(broken), qPrintable(problems.first()));
    QVERIFY2(problems.first().contains(QDir::toNativeSeparators(app.path())),
             qPrintable(problems.first()));
    QVERIFY2(problems.first().contains(reason), qPrintable(problems.first()));

    // Every list but the broken one loaded.
    QCOMPARE(main->state.countfirst, broken == QLatin1String("firstwords.txt") ? 0 : 2);
    QCOMPARE(main->state.countother, broken == QLatin1String("otherwords.txt") ? 0 : 3);
    QCOMPARE(main->state.countsuggs, broken == QLatin1String("suggestions.txt") ? 0 : 1);

    // The warning waits for the main window, then names the file.
    QVERIFY(!main->findChild<QMessageBox*>(QStringLiteral("loadProblems")));
    WindowSlot<frmSplash>::peek()->Form_Click();
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = main->findChild<QMessageBox*>(QStringLiteral("loadProblems"))));
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("brellin"));
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QVERIFY(box->informativeText().contains(broken));
    box->accept();

    // The program works on: a GO picture on a loaded list still draws.
    main->Imggolilac_Click();
    if (broken != QLatin1String("otherwords.txt"))
        QVERIFY(main->txtkeyword->toPlainText().count(QStringLiteral("  ")) == 2);
}

void TestStartup::exitEndsEventLoopAtOnce()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    main->Txttypewindow->setPlainText(QStringLiteral("unsaved words"));
    main->mnuhelp_Click();
    main->Imgwatch_Click();
    QVERIFY(WindowSlot<Frmhelp>::peek()->isVisible());

    QTimer::singleShot(0, main, [main] { QTest::mouseClick(main->Imgexit, Qt::LeftButton); });
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
    QCOMPARE(loop.exec(), 0);
    QVERIFY(!main->isVisible());
    QVERIFY(!WindowSlot<Frmhelp>::peek()->isVisible());
}

void TestStartup::closingMainWindowEndsProgram()
{
    // The event loop's ending is proven once, by EXIT above (a request to quit stays pending for
    // the rest of the process); here the windows must go with the main window.
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    main->mnuhelp_Click();
    QVERIFY(main->close());
    QVERIFY(!main->isVisible());
    QVERIFY(!WindowSlot<Frmhelp>::peek()->isVisible());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
