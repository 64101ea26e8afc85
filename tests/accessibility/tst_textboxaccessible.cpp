// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads from a plain-text box: a paragraph read as one line where the box
// asks for it, and offsets from a text that is no longer there answered with nothing, without a
// warning and without touching the text. From a line box, the stopwatch's or a dialog's: the
// whole text as its one line, and one run of attributes over all of it (the toolkit's runs of no
// length had Orca read the box without its last character); a password box gives nothing away.
#include "common/textboxaccessible.h"

#include <QAccessible>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QtTest>

#include <memory>

namespace {

// Wraps in a box 120 pixels wide, whatever the font.
const QString wrapped =
    QStringLiteral("Once upon a time there was a lighthouse keeper who could not swim at all");
// Ten characters; placed after wrapped (72 characters) and its line break, it spans offsets 73 to
// 83, which the neighbouring-lines test expects.
const QString second = QStringLiteral("Rain again");

// Underlines a few words with the spelling's underline, as the spelling does misspelt ones.
class Underliner : public QSyntaxHighlighter
{
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    // Called by the highlighter for each block; every case-sensitive occurrence of each listed
    // word gets the underline, so one block can carry several underlined ranges.
    void highlightBlock(const QString& text) override
    {
        QTextCharFormat format;
        // The accessible text is expected to report this underline style as a spelling mistake,
        // ";invalid:spelling;" in its attributes.
        format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        for (const QString& word :
             {QStringLiteral("recieve"), QStringLiteral("teh"), QStringLiteral("leter")})
            for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1))
                setFormat(int(at), int(word.size()), format);
    }
};

} // namespace

// Each test gets a fresh wrapping QPlainTextEdit from init and loses it in cleanup; the test
// itself attaches the accessible text, sets the content and then fetches the interface.
class tst_TextBoxAccessible : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void aLineIsAParagraphOrAScreenLine_data();
    void aLineIsAParagraphOrAScreenLine();
    void theNeighbouringLinesAreTheOtherParagraph();
    void staleOffsetsGetNothingAndChangeNothing_data();
    void staleOffsetsGetNothingAndChangeNothing();
    void aLineBoxIsReadWhole_data();
    void aLineBoxIsReadWhole();
    void aLineBoxIsEditedAsTypingWould();
    void everyLineBoxIsReadSoEvenTheDialogs_data();
    void everyLineBoxIsReadSoEvenTheDialogs();
    void underlinedWordsAreSpellingMistakes_data();
    void underlinedWordsAreSpellingMistakes();

private:
    // Valid only after the test has set m_interface, which happens after the box is shown.
    QAccessibleTextInterface* text() const { return m_interface->textInterface(); }

    // Owned here so that cleanup destroys the box, with its document and any highlighter, before
    // the next test's init builds another.
    std::unique_ptr<QPlainTextEdit> m_box;
    // Not owned by the test; it belongs to m_box and is dropped in cleanup together with it.
    QAccessibleInterface* m_interface = nullptr;
};

void tst_TextBoxAccessible::init()
{
    // Any warning is a fault here: the toolkit's own answers warn about stale offsets.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    m_box = std::make_unique<QPlainTextEdit>();
    // WidgetWidth ties the screen lines to the box's width, so the 120 pixels below decide where
    // wrapped breaks.
    m_box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_box->resize(120, 200);
}

void tst_TextBoxAccessible::cleanup()
{
    // Destroying the box ends whatever attachment or highlighter the test gave it, so nothing
    // reaches the next test.
    m_box.reset();
    m_interface = nullptr;
}

// One row for each Lines mode the box can be attached with.
void tst_TextBoxAccessible::aLineIsAParagraphOrAScreenLine_data()
{
    QTest::addColumn<bool>("paragraphs");
    QTest::addRow("a suggestion box reads the whole paragraph") << true;
    QTest::addRow("the typing box reads the line as it shows") << false;
}

void tst_TextBoxAccessible::aLineIsAParagraphOrAScreenLine()
{
    QFETCH(bool, paragraphs);
    // The mode decides what LineBoundary means: the whole paragraph for Paragraphs, one laid-out
    // screen line for AsShown.
    textboxaccessible::attach(m_box.get(), paragraphs ? textboxaccessible::Lines::Paragraphs
                                                      : textboxaccessible::Lines::AsShown);
    m_box->setPlainText(wrapped + u'\n' + second);
    m_box->show();
    // Waiting for exposure lets the layout run at the real width, so the screen lines AsShown
    // reads from exist.
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    m_interface = QAccessible::queryAccessibleInterface(m_box.get());
    QVERIFY(text());

    int start = -1;
    int end = -1;
    // Offset 3 lies inside "Once", on the first screen line of the first paragraph in either mode.
    const QString line = text()->textAtOffset(3, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(start, 0);
    if (paragraphs) {
        QCOMPARE(line, wrapped);
        // 72 is the length of wrapped; the line break after it is not part of the line.
        QCOMPARE(end, 72);
    } else {
        // At 120 pixels the first screen line is a prefix of wrapped under 30 characters; the
        // failure message prints what was read.
        QVERIFY2(line.size() < 30 && wrapped.startsWith(line), qPrintable(line));
        QCOMPARE(end, line.size());
    }
}

void tst_TextBoxAccessible::theNeighbouringLinesAreTheOtherParagraph()
{
    textboxaccessible::attach(m_box.get(), textboxaccessible::Lines::Paragraphs);
    m_box->setPlainText(wrapped + u'\n' + second);
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    m_interface = QAccessible::queryAccessibleInterface(m_box.get());

    int start = -1;
    int end = -1;
    // Offset 5 is in the first paragraph, so the next line is second, from 73 (72 characters of
    // wrapped plus the line break) to 83.
    QCOMPARE(text()->textAfterOffset(5, QAccessible::LineBoundary, &start, &end), second);
    QCOMPARE(start, 73);
    QCOMPARE(end, 83);
    // Offset 75 falls inside second, so the line before it is all of wrapped, starting at 0.
    QCOMPARE(text()->textBeforeOffset(75, QAccessible::LineBoundary, &start, &end), wrapped);
    QCOMPARE(start, 0);
    // Nothing precedes the first paragraph and nothing follows the last, so both answer an empty
    // string.
    QCOMPARE(text()->textBeforeOffset(5, QAccessible::LineBoundary, &start, &end), QString());
    QCOMPARE(text()->textAfterOffset(75, QAccessible::LineBoundary, &start, &end), QString());
}

void tst_TextBoxAccessible::staleOffsetsGetNothingAndChangeNothing_data()
{
    QTest::addColumn<int>("offset");
    // The box holds "Rain again", ten characters: 10 is its end and still an offset.
    QTest::addRow("one past the end") << 11;
    // 72 is the length of wrapped, an offset a screen reader may still hold from a longer text.
    QTest::addRow("the length of a longer text read before") << 72;
    // -5 is below the start and is neither of the special offsets -2 (caret) and -1 (end) a screen
    // reader asks at.
    QTest::addRow("below the start") << -5;
}

void tst_TextBoxAccessible::staleOffsetsGetNothingAndChangeNothing()
{
    QFETCH(int, offset);
    // Attached with the default Lines argument.
    textboxaccessible::attach(m_box.get());
    m_box->setPlainText(second);
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    m_interface = QAccessible::queryAccessibleInterface(m_box.get());
    // Confirms the ten characters of second are in place before any stale offset is tried.
    QCOMPARE(text()->characterCount(), 10);

    // Both start at 0, not -1, so the checks after each boundary's calls show the offsets were set
    // to -1 rather than left alone.
    int start = 0;
    int end = 0;
    // Every boundary kind is tried, and all three directions must answer an empty string for each.
    for (auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                          QAccessible::LineBoundary, QAccessible::ParagraphBoundary}) {
        QCOMPARE(text()->textAtOffset(offset, boundary, &start, &end), QString());
        QCOMPARE(text()->textBeforeOffset(offset, boundary, &start, &end), QString());
        QCOMPARE(text()->textAfterOffset(offset, boundary, &start, &end), QString());
        QCOMPARE(start, -1);
        QCOMPARE(end, -1);
    }
    // The range ends at the stale offset, past the end or before the start, and must still yield
    // nothing.
    QCOMPARE(text()->text(0, offset), QString());
    QCOMPARE(text()->characterRect(offset), QRect());
    QCOMPARE(text()->attributes(offset, &start, &end), QString());

    // The setters and edits below all take the stale offset; the two checks after them require the
    // box to be exactly as before.
    text()->setCursorPosition(offset);
    text()->setSelection(0, 0, offset);
    m_interface->editableTextInterface()->insertText(offset, QStringLiteral("x"));
    // Clamping the stale end to 10 would delete all of second and make the comparison below fail.
    m_interface->editableTextInterface()->deleteText(0, offset);
    m_interface->editableTextInterface()->replaceText(0, offset, QStringLiteral("x"));
    QCOMPARE(m_box->toPlainText(), second);
    // A setSelection given a stale end must leave no selection behind.
    QVERIFY(!m_box->textCursor().hasSelection());
}

void tst_TextBoxAccessible::aLineBoxIsReadWhole_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addRow("a count of two digits") << QStringLiteral("11");
    QTest::addRow("a file name") << QStringLiteral("lighthouse");
    QTest::addRow("words with spaces") << QStringLiteral("A day at the sea");
    // The wave is one character stored as two UTF-16 units, so the box's length is 6 and the last
    // character ends at 6.
    QTest::addRow("a character of two UTF-16 units at the end") << QStringLiteral("sea 🌊");
    QTest::addRow("one character") << QStringLiteral("7");
    // An empty box has length 0, so the only offsets asked are -2, -1 and 0.
    QTest::addRow("an empty box") << QString();
}

void tst_TextBoxAccessible::aLineBoxIsReadWhole()
{
    QFETCH(QString, shown);
    // Called before the box exists and without naming any widget.
    textboxaccessible::install();
    QLineEdit box(shown);
    // A fixed 10-point font, so the attributes can be checked for font-size:10pt.
    box.setFont(QFont(QStringLiteral("Liberation Sans"), 10));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(face && face->textInterface());
    QAccessibleTextInterface* line = face->textInterface();
    // Length in QString units, the units the offsets use: "sea 🌊" gives 6.
    const int length = int(shown.size());

    QCOMPARE(face->text(QAccessible::Value), shown);
    QVERIFY(!face->state().multiLine);
    QCOMPARE(line->characterCount(), length);
    QCOMPARE(line->text(0, length), shown);
    int start = -1;
    int end = -1;
    // The offsets a screen reader asks at: each character, the end, the caret (-2) and the end
    // again (-1).
    QList<int> offsets = {-2, -1};
    for (int offset = 0; offset <= length; ++offset)
        offsets << offset;
    // At every offset the line and the attribute run must both span 0 to length; a shorter run
    // would leave the last character unread.
    for (int offset : offsets) {
        // Labels a failure with the offset that was checked.
        const QString at = QStringLiteral("at %1").arg(offset);
        QCOMPARE(line->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), shown);
        QVERIFY2(start == 0 && end == length, qPrintable(at));
        const QString attributes = line->attributes(offset, &start, &end);
        // Every offset, -2 and -1 included, must answer the box's font rather than an empty run.
        QVERIFY2(attributes.contains(QLatin1String("font-size:10pt")), qPrintable(at));
        QVERIFY2(start == 0 && end == length, qPrintable(at));
    }
    // Skipped for the empty box, which has no last character.
    if (length > 0) {
        // For "sea 🌊" length - 1 is 5, so the answer is the single unit shown.right(1), ending at
        // 6.
        QCOMPARE(line->textAtOffset(length - 1, QAccessible::CharBoundary, &start, &end),
                 shown.right(1));
        QCOMPARE(end, length);
    }

    // Tab into a line box selects all of it, which a screen reader reads as the selection.
    box.selectAll();
    // An empty box has nothing to select, so it reports no selection.
    QCOMPARE(line->selectionCount(), length > 0 ? 1 : 0);
    // For the empty box this asks after a selection that does not exist, and the offsets it leaves
    // must still read as the empty text.
    line->selection(0, &start, &end);
    QCOMPARE(line->text(start, end), shown);
}

void tst_TextBoxAccessible::aLineBoxIsEditedAsTypingWould()
{
    textboxaccessible::install();
    QLineEdit box(QStringLiteral("lighthouse"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&box);
    QAccessibleEditableTextInterface* edit = face->editableTextInterface();
    QVERIFY(edit);

    // Replacing 5 to 10 turns "lighthouse" into "lightkeeper".
    edit->replaceText(5, 10, QStringLiteral("keeper"));
    edit->insertText(0, QStringLiteral("the "));
    // After the insert gives "the lightkeeper", deleting 3 to 4 removes the space.
    edit->deleteText(3, 4);
    QCOMPARE(box.text(), QStringLiteral("thelightkeeper"));
    // One undo brings back only the space, so each edit was its own undoable step, as typing would
    // make it.
    box.undo();
    QCOMPARE(box.text(), QStringLiteral("the lightkeeper"));
    // In "the lightkeeper", 4 to 9 covers "light".
    face->textInterface()->setSelection(0, 4, 9);
    QCOMPARE(box.selectedText(), QStringLiteral("light"));
    face->textInterface()->removeSelection(0);
    QVERIFY(!box.hasSelectedText());

    // Once the box is read-only, both edits must be refused and the text kept.
    box.setReadOnly(true);
    edit->deleteText(0, 3);
    edit->insertText(0, QStringLiteral("x"));
    QCOMPARE(box.text(), QStringLiteral("the lightkeeper"));
}

void tst_TextBoxAccessible::everyLineBoxIsReadSoEvenTheDialogs_data()
{
    QTest::addColumn<bool>("password");
    QTest::addRow("the save dialog's file name is read whole") << false;
    QTest::addRow("a password box gives its text to nobody") << true;
}

void tst_TextBoxAccessible::everyLineBoxIsReadSoEvenTheDialogs()
{
    QFETCH(bool, password);
    textboxaccessible::install();
    QFileDialog dialog;
    // The widget-based dialog builds its file name box as a QLineEdit that findChild can reach.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(QStringLiteral("lighthouse"));
    // Looked up by the object name the widget-based dialog gives its file name box.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    QCOMPARE(name->text(), QStringLiteral("lighthouse"));
    if (password)
        name->setEchoMode(QLineEdit::Password);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(name);
    QVERIFY(face && face->textInterface());

    int start = -1;
    int end = -1;
    if (password) {
        QVERIFY(!face->text(QAccessible::Value).contains(QLatin1String("lighthouse")));
        // 10 is the length of "lighthouse"; with Password echo, neither the Value nor the text
        // from 0 to 10 may contain the name.
        QVERIFY(!face->textInterface()->text(0, 10).contains(QLatin1String("lighthouse")));
    } else {
        // -2 asks at the caret, and the whole name must come back as the line.
        QCOMPARE(face->textInterface()->textAtOffset(-2, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("lighthouse"));
        // Offset 9 is the last character; its attribute run must cover all ten.
        QVERIFY(!face->textInterface()->attributes(9, &start, &end).isEmpty());
        QCOMPARE(end - start, 10);
    }
}

void tst_TextBoxAccessible::underlinedWordsAreSpellingMistakes_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("misspelt");

    // "I recieve teh\nleter here": three words underlined, 2 to 9, 10 to 13 and 14 to 19.
    QTest::addRow("before the first underlined word") << 0 << 0 << 2 << false;
    QTest::addRow("the first letter of an underlined word") << 2 << 2 << 9 << true;
    QTest::addRow("inside an underlined word") << 5 << 2 << 9 << true;
    // A run ends where the underline ends, so the space after recieve is a run of its own, 9 to
    // 10.
    QTest::addRow("the space after it") << 9 << 9 << 10 << false;
    // Offset 13 is the line break ending the first block; it forms a one-character run, 13 to 14,
    // between two underlined words.
    QTest::addRow("the line break between two underlined words") << 13 << 13 << 14 << false;
    // Offsets count through the first block and its line break, so leter runs from 14 to 19.
    QTest::addRow("an underlined word in the next paragraph") << 18 << 14 << 19 << true;
    // Nothing from 19 to the end at 24 is underlined, so the space and "here" form one run.
    QTest::addRow("after the last one, to the end") << 21 << 19 << 24 << false;
    // The test puts the caret at 11, inside teh, so -2 answers teh's run, 10 to 13.
    QTest::addRow("the caret, asked for as -2, on an underlined word") << -2 << 10 << 13 << true;
}

void tst_TextBoxAccessible::underlinedWordsAreSpellingMistakes()
{
    QFETCH(int, offset);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, misspelt);

    textboxaccessible::attach(m_box.get());
    // Overrides the 120-pixel width set in init.
    m_box->resize(400, 200);
    m_box->setPlainText(QStringLiteral("I recieve teh\nleter here"));
    // Parented to the document, so it goes with the box in cleanup.
    new Underliner(m_box->document());
    QTextCursor caret = m_box->textCursor();
    // Caret at 11, inside teh, for the row that asks at -2.
    caret.setPosition(11);
    m_box->setTextCursor(caret);
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
    // Highlighting may happen after show, so this waits until the first block's layout carries
    // formats before any attributes are read.
    QTRY_VERIFY(!m_box->document()->firstBlock().layout()->formats().isEmpty());
    m_interface = QAccessible::queryAccessibleInterface(m_box.get());

    int from = -1;
    int to = -1;
    const QString attributes = text()->attributes(offset, &from, &to);
    QCOMPARE(from, start);
    QCOMPARE(to, end);
    // Matched with a semicolon on both sides, so the marker must sit between other attributes.
    QCOMPARE(attributes.contains(QStringLiteral(";invalid:spelling;")), misspelt);
    // Every run, underlined or not, begins with the font family.
    QVERIFY(attributes.startsWith(QStringLiteral("font-family:")));
}

QTEST_MAIN(tst_TextBoxAccessible)
#include "tst_textboxaccessible.moc"
