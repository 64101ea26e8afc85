// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Print: the printout's pages as a PDF reader reads them (pdftotext), and Print on the main
// window, through Qt's print dialog to a PDF file, which changes nothing in the window.
#include "common/appfixture.h"
#include "common/files.h"
#include "common/modaldriver.h"
#include "common/ui.h"

#include "common/announcer.h"
#include "pad/printout.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QLocale>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTextCursor>
#include <QtTest>

namespace {

// The text of a PDF's pages, first to last (0: to the end), as pdftotext reads it; lines of
// white space alone are left out.
QString pdfText(const QString& pdf, int first = 1, int last = 0)
{
    // Runs the external pdftotext tool; the final "-" argument makes it write the text to standard
    // output.
    QProcess process;
    QStringList arguments{QStringLiteral("-f"), QString::number(first)};
    // "-l" is passed only for a positive last page; otherwise pdftotext reads on to the end of the
    // document.
    if (last > 0)
        arguments << QStringLiteral("-l") << QString::number(last);
    process.start(QStringLiteral("pdftotext"), arguments << pdf << QStringLiteral("-"));
    // On a timeout or a failure, the error text is returned in place of the page text, so the
    // checks that follow fail and show that message.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") +
               QString::fromUtf8(process.readAllStandardError());
    QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    return lines.join(u'\n');
}

int pdfPages(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished(30000);
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    const qsizetype at = info.indexOf(QStringLiteral("Pages:"));
    // Reads the number after "Pages:", whose six characters are skipped, up to the end of that
    // line; for example, "Pages:          4" gives 4, and -1 is returned when the line is not
    // there.
    return at < 0 ? -1 : info.mid(at + 6).section(u'\n', 0, 0).trimmed().toInt();
}

// Fails the test unless the words come in this order in the text, each after the last.
#define QVERIFY_IN_ORDER(text, words)                                                              \
    do {                                                                                           \
        qsizetype at = 0;                                                                          \
        for (const QString& word : (words)) {                                                      \
            const qsizetype found = (text).indexOf(word, at);                                      \
            QVERIFY2(found >= 0,                                                                   \
                     qPrintable(                                                                   \
                         QStringLiteral("\"%1\" not where expected in:\n%2").arg(word, (text))));  \
            at = found + word.size();                                                              \
        }                                                                                          \
    } while (false)

// One fixed printout for the tests: a title, a date, a stopwatch time, three captioned prompts and
// two paragraphs of writing.
Printout piece()
{
    Printout out;
    out.title = QStringLiteral("lighthouse.txt");
    out.date = QStringLiteral("Friday, 13 March 2026");
    out.stopwatch = QStringLiteral("20 minutes 5 seconds");
    out.prompts = {
        {QStringLiteral("First words/Titles"), QStringLiteral("The Last Lighthouse")},
        {QStringLiteral("Other words"), QStringLiteral("lantern  whisper  copper")},
        {QStringLiteral("Suggested subjects"), QStringLiteral("A letter you never sent")}};
    out.writing = QStringLiteral("The lamp went out at nine.\n\nNobody came to light it.");
    out.font = QFont(QStringLiteral("Liberation Sans"), 12, QFont::Bold);
    return out;
}

} // namespace

// Needed so that Printout and printout::Pages can be QTest data columns and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Printout)
Q_DECLARE_METATYPE(printout::Pages)

class tst_Print : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void thePrintoutReadsInOrder_data();
    void thePrintoutReadsInOrder();
    void everyPageSaysWhichItIs();
    void theDialogsPagesAndCopies_data();
    void theDialogsPagesAndCopies();
    void printingFromTheWindowChangesNothingThere();
    void aCancelledDialogPrintsNothing();
};

void tst_Print::initTestCase()
{
    // Skipping in initTestCase skips every test in the class, since each one reads a PDF with
    // these tools.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdftotext and pdfinfo (poppler-utils) are needed to read the printout");
}

void tst_Print::thePrintoutReadsInOrder_data()
{
    QTest::addColumn<Printout>("printout");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("absent");

    QTest::newRow("the name, the date, the time, each prompt under its caption, the writing")
        << piece()
        << QStringList{QStringLiteral("lighthouse.txt"),
                       QStringLiteral("Friday, 13 March 2026"),
                       QStringLiteral("Time on the stopwatch: 20 minutes 5 seconds"),
                       QStringLiteral("First words/Titles"),
                       QStringLiteral("The Last Lighthouse"),
                       QStringLiteral("Other words"),
                       QStringLiteral("lantern whisper copper"),
                       QStringLiteral("Suggested subjects"),
                       QStringLiteral("A letter you never sent"),
                       QStringLiteral("The lamp went out at nine."),
                       QStringLiteral("Nobody came to light it."),
                       QStringLiteral("Page 1 of 1")}
        << QStringList();
    // The first variant has no title, no stopwatch time and no second prompt, so ".txt",
    // "stopwatch" and "Other words" must all be absent.
    Printout bare = piece();
    bare.title.clear();
    bare.stopwatch.clear();
    bare.prompts.removeAt(1);
    QTest::newRow("writing never saved, the stopwatch at zero, a box left out")
        << bare
        << QStringList{QStringLiteral("Friday, 13 March 2026"),
                       QStringLiteral("The Last Lighthouse"), QStringLiteral("Suggested subjects"),
                       QStringLiteral("The lamp went out")}
        << QStringList{QStringLiteral("stopwatch"), QStringLiteral("Other words"),
                       QStringLiteral(".txt")};
    Printout empty = piece();
    empty.writing.clear();
    QTest::newRow("no writing yet: the prompts alone")
        << empty
        << QStringList{QStringLiteral("A letter you never sent"), QStringLiteral("Page 1 of 1")}
        << QStringList{QStringLiteral("lamp")};
}

void tst_Print::thePrintoutReadsInOrder()
{
    QFETCH(Printout, printout);
    QFETCH(QStringList, words);
    QFETCH(QStringList, absent);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    {
        QPdfWriter writer(pdf);
        int pages = 0;
        // Empty page settings print the whole printout; pages receives how many pages it has.
        QVERIFY(printout::paint(writer, printout, {}, &pages));
        QCOMPARE(pages, 1);
    }
    // simplified() folds line breaks and runs of spaces into single spaces, so phrases split
    // across lines still match.
    const QString text = pdfText(pdf).simplified();
    QVERIFY_IN_ORDER(text, words);
    for (const QString& word : absent)
        QVERIFY2(!text.contains(word), qPrintable(word));
}

void tst_Print::everyPageSaysWhichItIs()
{
    Printout printout = piece();
    QStringList paragraphs;
    for (int i = 1; i <= 150; ++i)
        paragraphs << QStringLiteral("Paragraph %1 of a long story that goes on and on.").arg(i);
    // And one word too wide for the page, which is broken rather than cut off.
    paragraphs << QString(300, u'w');
    // 150 short paragraphs and the 300-character word give at least three pages, which the test
    // checks below.
    printout.writing = paragraphs.join(u'\n');
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
    int pages = 0;
    {
        QPdfWriter writer(pdf);
        QVERIFY(printout::paint(writer, printout, {}, &pages));
    }
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    // The page count paint() reports has to match what pdfinfo finds in the file.
    QCOMPARE(pdfPages(pdf), pages);
    for (int page = 1; page <= pages; ++page)
        QVERIFY_IN_ORDER(pdfText(pdf, page, page),
                         QStringList{QStringLiteral("Page %1 of %2").arg(page).arg(pages)});
    // Every line of the writing, in order, and none lost between two pages.
    QString text = pdfText(pdf);
    // Only the 150 paragraphs, not the long word, whose broken pieces are checked separately
    // below.
    QVERIFY_IN_ORDER(text, paragraphs.mid(0, 150));
    // Exactly 150, so no paragraph is lost or printed twice at a page break.
    QCOMPARE(text.count(QStringLiteral("Paragraph")), 150);
    // Removing the line breaks joins the broken pieces of the long word back into one
    // 300-character run.
    QVERIFY(text.remove(u'\n').contains(QString(300, u'w')));
}

void tst_Print::theDialogsPagesAndCopies_data()
{
    QTest::addColumn<printout::Pages>("pages");
    // One entry for each sheet the PDF should contain, in print order.
    QTest::addColumn<QList<int>>("numbers"); // "Page n" of each sheet, in order
    const auto pages = [](int from, int to, int copies, bool collate, bool lastFirst) {
        printout::Pages chosen;
        chosen.from = from;
        chosen.to = to;
        chosen.copies = copies;
        chosen.collate = collate;
        chosen.lastFirst = lastFirst;
        return chosen;
    };
    QTest::newRow("pages 2 to 3") << pages(2, 3, 1, true, false) << QList<int>{2, 3};
    QTest::newRow("from page 3 to a page past the last")
        << pages(3, 99, 1, true, false) << QList<int>{3, 4};
    QTest::newRow("two copies collated") << pages(3, 4, 2, true, false) << QList<int>{3, 4, 3, 4};
    // Not collated: every copy of a page comes before the next page, so 3, 3, 4, 4.
    QTest::newRow("two copies not collated")
        << pages(3, 4, 2, false, false) << QList<int>{3, 3, 4, 4};
    QTest::newRow("the last page first") << pages(1, 2, 1, true, true) << QList<int>{2, 1};
}

void tst_Print::theDialogsPagesAndCopies()
{
    QFETCH(printout::Pages, pages);
    QFETCH(QList<int>, numbers);
    Printout printout = piece();
    // 170 short lines make a printout of four pages, which total checks below.
    printout.writing = QStringLiteral("Line\n").repeated(170);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("some.pdf"));
    int total = 0;
    {
        QPdfWriter writer(pdf);
        QVERIFY(printout::paint(writer, printout, pages, &total));
    }
    // total counts the pages of the whole printout, not the sheets chosen to print.
    QCOMPARE(total, 4);
    // The PDF holds one page for each sheet printed, copies included.
    QCOMPARE(pdfPages(pdf), numbers.size());
    for (qsizetype sheet = 0; sheet < numbers.size(); ++sheet)
        QVERIFY_IN_ORDER(pdfText(pdf, int(sheet + 1), int(sheet + 1)),
                         QStringList{QStringLiteral("Page %1 of 4").arg(numbers[sheet])});
}

void tst_Print::printingFromTheWindowChangesNothingThere()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    ui.Timer1->stop();
    main->Imggopink_Click();
    main->Imggoblue_Click();
    ui.stopwatch->restore(1, 0, 7);
    QTest::keyClicks(ui.Txttypewindow, QStringLiteral("Dear diary"));
    QTest::keyClick(ui.Txttypewindow, Qt::Key_Return);
    QTest::keyClicks(ui.Txttypewindow, QStringLiteral("the cat learnt to whistle."));
    // A selection from position 2 to 6 is made so that the check after printing shows the
    // selection and cursor are kept.
    QTextCursor selection = ui.Txttypewindow->textCursor();
    selection.setPosition(2);
    selection.setPosition(6, QTextCursor::KeepAnchor);
    ui.Txttypewindow->setTextCursor(selection);
    ui.Txttypewindow->setFocus();
    // Everything printing must leave alone: the text, the selection, the modified flag, the undo
    // depth, the three prompt boxes, the time fields, whether the stopwatch runs, and which widget
    // has focus.
    const auto state = [&] {
        const QTextCursor cursor = ui.Txttypewindow->textCursor();
        return QStringList{ui.Txttypewindow->toPlainText(),
                           QString::number(cursor.anchor()),
                           QString::number(cursor.position()),
                           QString::number(ui.Txttypewindow->document()->isModified()),
                           QString::number(ui.Txttypewindow->document()->availableUndoSteps()),
                           ui.txtfirstwds->toPlainText(),
                           ui.txtkeyword->toPlainText(),
                           ui.txtsuggest->toPlainText(),
                           ui.Txthours->text() + ui.txtmins->text() + ui.txtseconds->text(),
                           QString::number(ui.stopwatch->isRunning()),
                           main->focusWidget()->objectName()};
    };
    const QStringList before = state();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("diary.pdf"));
    ModalDriver driver;
    QString dialogTitle;
    driver.expect<QPrintDialog>(
        [&](QPrintDialog* dialog) {
            dialogTitle = dialog->windowTitle();
            // To a PDF file, as a person picks it: the last printer in the list, then the name.
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            // If Qt's dialog lacks these widgets, it is rejected so that the test fails on the
            // missing PDF and does not wait on an open dialog.
            if (!printers || !name) {
                dialog->reject();
                return;
            }
            // The last entry in the printer list is taken as the PDF file printer, as the step
            // comment above describes.
            printers->setCurrentIndex(printers->count() - 1);
            name->setText(pdf);
            dialog->accept();
        },
        QStringLiteral("printDialog"));
    main->findChild<QAction*>(QStringLiteral("print"))->trigger();
    QVERIFY_MODALS_ANSWERED(driver);

    QCOMPARE(dialogTitle, QStringLiteral("Print"));
    QVERIFY(QFile::exists(pdf));
    // The announcement counts the pages and gives the file name only, not its folder.
    QCOMPARE(named<Announcer>(main, "announcer")->message(),
             QStringLiteral("Printed 1 page to diary.pdf"));
    const QString text = pdfText(pdf).simplified();
    // The lilac box still shows its "Press go" line, and is left out.
    QVERIFY_IN_ORDER(
        text,
        (QStringList{QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat),
                     QStringLiteral("Time on the stopwatch: 1 hour 7 seconds"),
                     QStringLiteral("First words/Titles"), ui.txtfirstwds->toPlainText(),
                     QStringLiteral("Suggested subjects"), ui.txtsuggest->toPlainText(),
                     QStringLiteral("Dear diary"), QStringLiteral("the cat learnt to whistle.")}));
    QVERIFY(!text.contains(QStringLiteral("Other words")));
    QVERIFY(!text.contains(QStringLiteral("Press go")));
    // Printing must leave every recorded part of the window just as it was before.
    QCOMPARE(state(), before);
}

void tst_Print::aCancelledDialogPrintsNothing()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    QTest::keyClicks(ui.Txttypewindow, QStringLiteral("Not yet"));
    // The files in the app's folder are listed before the dialog opens, so that any file written
    // by the cancelled print would show up.
    const QStringList files = QDir(app.path()).entryList(QDir::Files);
    ModalDriver driver;
    driver.expect<QPrintDialog>([](QPrintDialog* dialog) { dialog->reject(); },
                                QStringLiteral("printDialog"));
    main->findChild<QAction*>(QStringLiteral("print"))->trigger();
    QVERIFY_MODALS_ANSWERED(driver);
    // A cancelled print announces nothing.
    QCOMPARE(named<Announcer>(main, "announcer")->message(), QString());
    QCOMPARE(QDir(app.path()).entryList(QDir::Files), files);
    QCOMPARE(ui.Txttypewindow->toPlainText(), QStringLiteral("Not yet"));
}

QTEST_MAIN(tst_Print)
#include "tst_print.moc"
