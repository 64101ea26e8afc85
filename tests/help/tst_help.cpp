// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The help window and the three menu commands.
#include "common/appfixture.h"
#include "common/modaldriver.h"
#include "common/ui.h"

#include "common/picturebutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>

// Drives the help window and the bug-report, help and about menu commands through the main window,
// checking what each one shows and what it leaves alone. Each test builds its own AppFixture and
// takes the main window from startAndDismiss. The help window is reached by calling mnuhelp_Click
// and then peeking at WindowSlot<Frmhelp>, and the tests expect that same Frmhelp object back
// across hiding and reopening. The about box is answered by a ModalDriver armed before the menu
// call and checked after it.
class tst_Help : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void helpTextIsElevenLinesEachEndedByCrLf();
    void helpWindowOpensWithItsText();
    void closingAndOpeningAgainShowsTheTextAfresh();
    void helpWhileOpenKeepsOneWindowAndTheEdits();
    void onlyTheExitPictureCloses();
    // The rows added here feed the test of the same name, which reads each one through QFETCH.
    void bugreportReplacesFirstWordsBox_data();
    void bugreportReplacesFirstWordsBox();
    void aboutShowsOneVersionBoxAndChangesNothing();
    void accessKeysChooseTheMenuItems();
};

namespace {

// The help window's text, word for word, each line ended by CR LF.
const QString helpText = QStringLiteral(
    "This program is to help with ideas for your writing.\r\n"
    "You press the go buttons to get suggestions.\r\n"
    "Of course you dont have to use all the suggestions they are just there to get you "
    "started.\r\n"
    "Then when you have thought of something to write,type it in the space on the right.\r\n"
    "You can cut and paste the words in the suggestion boxes and save your work when it is "
    "finished.\r\n"
    "Careful! If you save using the same name as an existing file,it will over write the "
    "existing file!\r\n"
    "The copy key also saves the writing into the clipboard so if you want to paste it into a "
    "notepad file,you could do this too.\r\n"
    "Keep a notepad file open at the bottom of the screen by opening one in windows.Then you "
    "can keep on pasting your new work if you'd rather.\r\n"
    "There is a timer so that you can see how long you have been writing for.\r\n"
    "The scroll bar at the side lets you look at the writing that has scrolled off screen.\r\n"
    "I hope you enjoy using this program as much as I do!\r\n");

// The editable box that holds the help text and fills most of the window.
QPlainTextEdit* helpBox(const Frmhelp* help)
{
    return named<QPlainTextEdit>(help, "Txthelp");
}

// The picture button that, as the tests below show, is the one thing that closes the help window.
PictureButton* helpExit(const Frmhelp* help)
{
    return named<PictureButton>(help, "Image1");
}

// Opens help as the menu does and returns whatever window the slot now holds, so callers can
// compare it with an earlier result.
Frmhelp* openHelp(writeideas* main)
{
    main->mnuhelp_Click();
    Frmhelp* help = WindowSlot<Frmhelp>::peek();
    return help;
}

// Counts only visible help windows, so a hidden one left from an earlier close would not add to
// the total.
int visibleHelpWindows()
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<Frmhelp*>(window) && window->isVisible())
            ++count;
    return count;
}

} // namespace

void tst_Help::helpTextIsElevenLinesEachEndedByCrLf()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    Frmhelp* help = openHelp(main);
    // Comparing the length first gives a short failure message before the long string compare; 955
    // is the length helpText must have, with each CR LF counted as two characters.
    QCOMPARE(help->text().size(), 955);
    QCOMPARE(help->text(), helpText);
}

void tst_Help::helpWindowOpensWithItsText()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    Frmhelp* help = openHelp(main);
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("HELP!"));
    QCOMPARE(help->size(), QSize(662, 491));
    QVERIFY(!help->parentWidget());
    QCOMPARE(help->windowModality(), Qt::NonModal);
    QCOMPARE(help->palette().color(QPalette::Window), QColor(255, 255, 128));
    QCOMPARE(helpBox(help)->geometry(), QRect(8, 8, 649, 425));
    QCOMPARE(helpExit(help)->geometry(), QRect(8, 432, 111, 53));
    QCOMPARE(helpExit(help)->pixmap().size(), QSize(111, 53));
    QCOMPARE(helpBox(help)->font().pointSizeF(), 12.0);
    QVERIFY(helpBox(help)->font().bold());
    QVERIFY(!helpBox(help)->isReadOnly());
    QCOMPARE(helpBox(help)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // Eleven lines, each its own paragraph, and an empty twelfth after the last line break.
    const QTextDocument* document = helpBox(help)->document();
    // Taking out the CRs and splitting on LF gives eleven lines and an empty twelfth, because the
    // text ends with a line break. The document must show the same split as its blocks.
    const QStringList lines = QString(helpText).remove(u'\r').split(u'\n');
    QCOMPARE(lines.size(), 12);
    QCOMPARE(document->blockCount(), 12);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(document->findBlockByNumber(i).text(), lines.at(i));

    // The main window stays usable while help is open.
    main->mnubugreport_Click();
    QVERIFY(ui.txtfirstwds->toPlainText().startsWith(QStringLiteral("send bug reports")));
}

void tst_Help::closingAndOpeningAgainShowsTheTextAfresh()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    Frmhelp* help = openHelp(main);
    const QString original = helpBox(help)->toPlainText();
    helpBox(help)->appendPlainText(QStringLiteral("my own note"));

    // Clicking the exit picture only hides the window. The slot still holds the same object, so
    // the next open reuses it.
    QTest::mouseClick(helpExit(help), Qt::LeftButton);
    QVERIFY(!help->isVisible());
    QCOMPARE(WindowSlot<Frmhelp>::peek(), help);

    QCOMPARE(openHelp(main), help);
    QVERIFY(help->isVisible());
    // Reopening brings back the original text and drops the note appended before the close.
    QCOMPARE(helpBox(help)->toPlainText(), original);
    QCOMPARE(help->text().size(), 955);

    // Closing by the title bar does the same.
    help->close();
    QCOMPARE(helpBox(openHelp(main))->toPlainText(), original);
}

void tst_Help::helpWhileOpenKeepsOneWindowAndTheEdits()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    Frmhelp* help = openHelp(main);
    // Replacing the text before the second open shows that opening while visible neither makes a
    // new window nor reloads the text.
    helpBox(help)->setPlainText(QStringLiteral("edited"));
    QCOMPARE(openHelp(main), help);
    QCOMPARE(visibleHelpWindows(), 1);
    QCOMPARE(helpBox(help)->toPlainText(), QStringLiteral("edited"));
}

void tst_Help::onlyTheExitPictureCloses()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    Frmhelp* help = openHelp(main);
    // Waiting until the window is exposed lets the clicks land on a shown window. The first click
    // hits the background below the text box, beside the exit picture; the second hits inside the
    // text.
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QTest::mouseClick(help, Qt::LeftButton, {}, QPoint(400, 460));
    QTest::mouseClick(helpBox(help)->viewport(), Qt::LeftButton, {}, QPoint(50, 50));
    QVERIFY(help->isVisible());

    // Resizing moves nothing.
    help->resize(900, 700);
    // Events are processed so that any layout can react to the resize before the geometries are
    // read.
    QCoreApplication::processEvents();
    QCOMPARE(helpBox(help)->geometry(), QRect(8, 8, 649, 425));
    QCOMPARE(helpExit(help)->geometry(), QRect(8, 432, 111, 53));

    QTest::mouseClick(helpExit(help), Qt::LeftButton);
    QVERIFY(!help->isVisible());
    QVERIFY(main->isVisible());
}

void tst_Help::bugreportReplacesFirstWordsBox_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("the start-up prompt") << QString();
    QTest::newRow("typed text") << QStringLiteral("my own first line");
    QTest::newRow("the line itself, chosen twice") << QStringLiteral("bugreport");
}

void tst_Help::bugreportReplacesFirstWordsBox()
{
    QFETCH(QString, before);
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    // For the bugreport row, the command is chosen once beforehand, so the second choice replaces
    // its own line.
    if (before == QLatin1String("bugreport"))
        main->mnubugreport_Click();
    else if (!before.isEmpty())
        ui.txtfirstwds->setPlainText(before);
    // The other two boxes are joined so that one comparison shows the command left both of them
    // untouched.
    const QString others = ui.txtkeyword->toPlainText() + ui.txtsuggest->toPlainText();

    main->mnubugreport_Click();

    QCOMPARE(ui.txtfirstwds->toPlainText(),
             QStringLiteral("send bug reports and suggestions to  " BRELLIN_CONTACT));
    QCOMPARE(ui.txtkeyword->toPlainText() + ui.txtsuggest->toPlainText(), others);

    // A GO click replaces it like any other text.
    main->Imggopink_Click();
    // Either of the two titles is accepted here.
    QVERIFY(ui.txtfirstwds->toPlainText() == QLatin1String("The Last Lighthouse") ||
            ui.txtfirstwds->toPlainText() == QLatin1String("Salt and Smoke"));
}

void tst_Help::aboutShowsOneVersionBoxAndChangesNothing()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    ui.Txttypewindow->setPlainText(QStringLiteral("draft"));
    // Two rounds show that the box comes up again each time and leaves no modal widget behind.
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
    // Both the draft and the start-up prompt survive the two about boxes.
    QCOMPARE(ui.Txttypewindow->toPlainText(), QStringLiteral("draft"));
    QCOMPARE(ui.txtfirstwds->toPlainText(), QStringLiteral("Press go for first words or Titles"));
}

void tst_Help::accessKeysChooseTheMenuItems()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    // The Alt key clicks are sent to the main window, so it is made active first. Activation is
    // asked for again after help has opened and before the last key is sent.
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));

    QTest::keyClick(main, Qt::Key_B, Qt::AltModifier);
    QVERIFY(ui.txtfirstwds->toPlainText().startsWith(QStringLiteral("send bug reports")));

    QTest::keyClick(main, Qt::Key_H, Qt::AltModifier);
    QVERIFY(WindowSlot<Frmhelp>::peek() && WindowSlot<Frmhelp>::peek()->isVisible());

    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    ModalDriver driver;
    driver.expectMessageBox(QMessageBox::Ok, QStringLiteral("about"));
    QTest::keyClick(main, Qt::Key_A, Qt::AltModifier);
    QVERIFY_MODALS_ANSWERED(driver);
}

// QTEST_MAIN creates the application object and runs each private slot as a test.
QTEST_MAIN(tst_Help)
#include "tst_help.moc"
