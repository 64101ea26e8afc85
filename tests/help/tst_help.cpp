// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The help window and the three menu commands.
#include "common/appfixture.h"
#include "common/modaldriver.h"

#include "app/picturebutton.h"
#include "help/helptext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>

class TestHelp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void helpTextIsElevenLinesEachEndedByCrLf();
    void helpWindowOpensWithItsText();
    void closingAndOpeningAgainShowsTheTextAfresh();
    void helpWhileOpenKeepsOneWindowAndTheEdits();
    void onlyTheExitPictureCloses();
    void bugreportReplacesFirstWordsBox_data();
    void bugreportReplacesFirstWordsBox();
    void aboutShowsOneVersionBoxAndChangesNothing();
    void accessKeysChooseTheMenuItems();
};

namespace {

Frmhelp* openHelp(writeideas* main)
{
    main->mnuhelp_Click();
    Frmhelp* help = WindowSlot<Frmhelp>::peek();
    return help;
}

int visibleHelpWindows()
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<Frmhelp*>(window) && window->isVisible())
            ++count;
    return count;
}

} // namespace

void TestHelp::helpTextIsElevenLinesEachEndedByCrLf()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    Frmhelp* help = openHelp(main);
    const QStringList lines = helptext::lines();
    QCOMPARE(lines.size(), 11);
    QCOMPARE(help->helptext.size(), 955);
    QCOMPARE(help->helptext, lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    QCOMPARE(lines.first(), QStringLiteral("This program is to help with ideas for your writing."));
    QCOMPARE(lines.last(), QStringLiteral("I hope you enjoy using this program as much as I do!"));
}

void TestHelp::helpWindowOpensWithItsText()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    Frmhelp* help = openHelp(main);
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("HELP!"));
    QCOMPARE(help->size(), QSize(662, 491));
    QVERIFY(!help->parentWidget());
    QCOMPARE(help->windowModality(), Qt::NonModal);
    QCOMPARE(help->palette().color(QPalette::Window), QColor(255, 255, 128));
    QCOMPARE(help->Txthelp->geometry(), QRect(8, 8, 649, 425));
    QCOMPARE(help->Image1->geometry(), QRect(8, 432, 111, 53));
    QCOMPARE(help->Image1->pixmap().size(), QSize(111, 53));
    QCOMPARE(help->Txthelp->font().pointSizeF(), 12.0);
    QVERIFY(help->Txthelp->font().bold());
    QVERIFY(!help->Txthelp->isReadOnly());
    QCOMPARE(help->Txthelp->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // Eleven lines, each its own paragraph, and an empty twelfth after the last line break.
    const QTextDocument* document = help->Txthelp->document();
    QCOMPARE(document->blockCount(), 12);
    for (int i = 0; i < 11; ++i)
        QCOMPARE(document->findBlockByNumber(i).text(), helptext::lines().at(i));
    QVERIFY(document->lastBlock().text().isEmpty());

    // The main window stays usable while help is open.
    main->mnubugreport_Click();
    QVERIFY(main->txtfirstwds->toPlainText().startsWith(QStringLiteral("send bug reports")));
}

void TestHelp::closingAndOpeningAgainShowsTheTextAfresh()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    Frmhelp* help = openHelp(main);
    const QString original = help->Txthelp->toPlainText();
    help->Txthelp->appendPlainText(QStringLiteral("my own note"));

    QTest::mouseClick(help->Image1, Qt::LeftButton);
    QVERIFY(!help->isVisible());
    QCOMPARE(WindowSlot<Frmhelp>::peek(), help);

    QCOMPARE(openHelp(main), help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->Txthelp->toPlainText(), original);
    QCOMPARE(help->helptext.size(), 955);

    // Closing by the title bar does the same.
    help->close();
    QCOMPARE(openHelp(main)->Txthelp->toPlainText(), original);
}

void TestHelp::helpWhileOpenKeepsOneWindowAndTheEdits()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    Frmhelp* help = openHelp(main);
    help->Txthelp->setPlainText(QStringLiteral("edited"));
    QCOMPARE(openHelp(main), help);
    QCOMPARE(visibleHelpWindows(), 1);
    QCOMPARE(help->Txthelp->toPlainText(), QStringLiteral("edited"));
}

void TestHelp::onlyTheExitPictureCloses()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    Frmhelp* help = openHelp(main);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QTest::mouseClick(help, Qt::LeftButton, {}, QPoint(400, 460));
    QTest::mouseClick(help->Txthelp->viewport(), Qt::LeftButton, {}, QPoint(50, 50));
    QVERIFY(help->isVisible());

    // Resizing moves nothing.
    help->resize(900, 700);
    QCoreApplication::processEvents();
    QCOMPARE(help->Txthelp->geometry(), QRect(8, 8, 649, 425));
    QCOMPARE(help->Image1->geometry(), QRect(8, 432, 111, 53));

    QTest::mouseClick(help->Image1, Qt::LeftButton);
    QVERIFY(!help->isVisible());
    QVERIFY(main->isVisible());
}

void TestHelp::bugreportReplacesFirstWordsBox_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("the start-up prompt") << QString();
    QTest::newRow("typed text") << QStringLiteral("my own first line");
    QTest::newRow("the line itself, chosen twice") << QStringLiteral("bugreport");
}

void TestHelp::bugreportReplacesFirstWordsBox()
{
    QFETCH(QString, before);
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    if (before == QLatin1String("bugreport"))
        main->mnubugreport_Click();
    else if (!before.isEmpty())
        main->txtfirstwds->setPlainText(before);
    const QString others = main->txtkeyword->toPlainText() + main->txtsuggest->toPlainText();

    main->mnubugreport_Click();

    QCOMPARE(main->txtfirstwds->toPlainText(),
             QStringLiteral("send bug reports and suggestions to  " BRELLIN_CONTACT));
    QCOMPARE(main->txtkeyword->toPlainText() + main->txtsuggest->toPlainText(), others);

    // A GO click replaces it like any other text.
    main->Imggopink_Click();
    QVERIFY(main->txtfirstwds->toPlainText() == QLatin1String("The Last Lighthouse") ||
            main->txtfirstwds->toPlainText() == QLatin1String("Salt and Smoke"));
}

void TestHelp::aboutShowsOneVersionBoxAndChangesNothing()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    main->Txttypewindow->setPlainText(QStringLiteral("draft"));
    for (int round = 0; round < 2; ++round) {
        SeenBox seen;
        ModalDriver driver;
        driver.expectMessageBox(QMessageBox::Ok, QStringLiteral("about"), &seen);
        main->mnuabout_Click();
        QVERIFY_MODALS_ANSWERED(driver);
        QCOMPARE(seen.title, QStringLiteral("brellin"));
        QCOMPARE(seen.text, QStringLiteral("BRELLIN version 1 from the Brellin project"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(seen.defaultButton, QMessageBox::Ok);
        QVERIFY(!QApplication::activeModalWidget());
    }
    QCOMPARE(main->Txttypewindow->toPlainText(), QStringLiteral("draft"));
    QCOMPARE(main->txtfirstwds->toPlainText(),
             QStringLiteral("Press go for first words or Titles"));
}

void TestHelp::accessKeysChooseTheMenuItems()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));

    QTest::keyClick(main, Qt::Key_B, Qt::AltModifier);
    QVERIFY(main->txtfirstwds->toPlainText().startsWith(QStringLiteral("send bug reports")));

    QTest::keyClick(main, Qt::Key_H, Qt::AltModifier);
    QVERIFY(WindowSlot<Frmhelp>::peek() && WindowSlot<Frmhelp>::peek()->isVisible());

    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    ModalDriver driver;
    driver.expectMessageBox(QMessageBox::Ok, QStringLiteral("about"));
    QTest::keyClick(main, Qt::Key_A, Qt::AltModifier);
    QVERIFY_MODALS_ANSWERED(driver);
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
