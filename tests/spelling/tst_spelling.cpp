// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling in a typing box as a writer meets it: the underline under exactly the misspelt words,
// the menu with its suggestions, F7, the personal dictionary across a restart, turning it off,
// another dictionary, none installed; and that none of it touches the writing.
#include "spelling/spellhighlighter.h"
#include "spelling/spelling.h"
#include "spelling/spellingcontrol.h"

#include "common/files.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

namespace {

const QString hunspell = QStringLiteral("/usr/share/hunspell");
const QString typed = QStringLiteral("I recieve teh leter");

// The words drawn with the spelling's underline, in the order they stand.
QStringList marked(const QPlainTextEdit& box)
{
    QStringList words;
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next())
        for (const QTextLayout::FormatRange& range : block.layout()->formats())
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                words << block.text().mid(range.start, range.length);
    return words;
}

// A typing box with spelling, as the program makes it, its personal dictionary in `folder`, and
// the dictionary remembered from the last run where one is given.
struct Pad
{
    explicit Pad(const QString& folder, const QStringList& dictionaryFolders = {hunspell},
                 const QString& remembered = {})
        : spelling(&box, folder + QStringLiteral("/dictionary.txt"))
    {
        box.resize(400, 300);
        box.show();
        box.setFocus();
        if (!remembered.isEmpty())
            spelling.restore(true, remembered);
        spelling.setFolders(dictionaryFolders);
        spelling.start();
    }

    bool ready() const { return spelling.state() == Spelling::State::Ready; }
    bool settled() const { return ready() && spelling.highlighter()->isSettled(); }

    QMenu* menu() const { return box.findChild<QMenu*>(QStringLiteral("spellingMenu")); }
    QMenu* shownMenu() const
    {
        QMenu* found = menu();
        return found && found->isVisible() ? found : nullptr;
    }
    QStringList entries() const
    {
        QStringList texts;
        for (const QAction* action : menu()->actions())
            texts << (action->isSeparator() ? QStringLiteral("--") : action->text());
        return texts;
    }
    QAction* entry(const QString& text) const
    {
        for (QAction* action : menu()->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }
    // The Menu key with the caret at a position.
    void menuAt(int position)
    {
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(position);
        box.setTextCursor(cursor);
        const QPoint at = box.cursorRect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, box.mapToGlobal(at));
        QCoreApplication::sendEvent(&box, &event);
    }

    QPlainTextEdit box;
    Spelling spelling;
};

} // namespace

class tst_Spelling : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void marksExactlyTheMisspeltWordsAsTheyAreTyped();
    void leavesTheWritingAlone();
    void menuOffersSuggestionsThenItsUsualEntries();
    void aSuggestionFixesTheWordAsOneUndoStep();
    void aRightClickOffersTheWordUnderTheMouse();
    void addedWordsStayAcrossARestart();
    void ignoredWordsAreNotKept();
    void offMarksNothing();
    void f7GoesFromMistakeToMistake();
    void shiftF10OpensTheMenu();
    void anotherDictionaryCanBeChosen();
    void withNoDictionaryNothingChanges();
    void theStatusLineControlSaysWhereSpellingStands();
    void personalDictionaryProblemsWarnOnce();
    void longTextIsCheckedInSlicesScreenFirst();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_Spelling::initTestCase()
{
    if (!QFile::exists(hunspell + QStringLiteral("/en_GB.aff")))
        QSKIP("hunspell-en-gb is not installed (make test-deps installs it)");
}

void tst_Spelling::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void tst_Spelling::cleanup()
{
    m_dir.reset();
}

void tst_Spelling::marksExactlyTheMisspeltWordsAsTheyAreTyped()
{
    Pad pad(m_dir->path());
    QTRY_VERIFY(pad.ready());
    QTest::keyClicks(&pad.box, typed);
    // At once, as each word is typed: no wait for a later pass.
    QCOMPARE(marked(pad.box), (QStringList{QStringLiteral("recieve"), QStringLiteral("teh"),
                                           QStringLiteral("leter")}));
    // A word being typed is marked until it is right.
    QTest::keyClicks(&pad.box, QStringLiteral(" an"));
    QTest::keyClicks(&pad.box, QStringLiteral("d"));
    QCOMPARE(marked(pad.box).size(), 3);
}

void tst_Spelling::leavesTheWritingAlone()
{
    Pad pad(m_dir->path());
    QTest::keyClicks(&pad.box, typed);
    pad.box.document()->setModified(false);
    const int undoSteps = pad.box.document()->availableUndoSteps();
    QSignalSpy characters(pad.box.document(), &QTextDocument::contentsChange);
    // The dictionary comes after the typing here, and marks what is there.
    QTRY_COMPARE(marked(pad.box).size(), 3);
    pad.spelling.ignore(QStringLiteral("teh"));
    QTRY_COMPARE(marked(pad.box).size(), 2);
    pad.spelling.toggle();
    QTRY_COMPARE(marked(pad.box).size(), 0);

    QCOMPARE(pad.box.document()->toRawText(), typed);
    QVERIFY(!pad.box.document()->isModified());
    QCOMPARE(pad.box.document()->availableUndoSteps(), undoSteps);
    // No pass said characters had changed.
    for (const QList<QVariant>& change : characters)
        QCOMPARE(change.at(1).toInt(), change.at(2).toInt());
}

void tst_Spelling::menuOffersSuggestionsThenItsUsualEntries()
{
    Pad pad(m_dir->path());
    QTest::keyClicks(&pad.box, typed);
    QTRY_VERIFY(pad.settled());
    pad.menuAt(5);
    QTRY_VERIFY(pad.shownMenu());
    const QStringList entries = pad.entries();
    QCOMPARE(entries.value(0), QStringLiteral("receive"));
    const qsizetype add = entries.indexOf(QStringLiteral("Add to dictionary"));
    // Up to seven suggestions, then the two choices, then the box's own entries.
    QVERIFY2(add >= 2 && add <= 8, qPrintable(entries.join(u'|')));
    QCOMPARE(entries.at(add - 1), QStringLiteral("--"));
    QCOMPARE(entries.at(add + 1), QStringLiteral("Ignore until Brellin closes"));
    QCOMPARE(entries.at(add + 2), QStringLiteral("--"));
    QVERIFY(entries.at(add + 3).startsWith(QStringLiteral("&Undo")));
    QVERIFY(!entries.filter(QStringLiteral("Select All")).isEmpty());
    QCOMPARE(entries.last(), QStringLiteral("Spelling dictionary"));
    // The keyboard is on the first suggestion, which a screen reader reads first.
    QTRY_COMPARE(pad.shownMenu()->activeAction(), pad.entry(QStringLiteral("receive")));
    QTest::keyClick(pad.shownMenu(), Qt::Key_Escape);
    QTRY_VERIFY(!pad.shownMenu());

    // On a right word, only the usual entries and the spelling's own.
    pad.menuAt(0);
    QTRY_VERIFY(pad.shownMenu());
    QVERIFY(pad.entries().value(0).startsWith(QStringLiteral("&Undo")));
    QVERIFY(!pad.entry(QStringLiteral("Add to dictionary")));
    QTest::keyClick(pad.shownMenu(), Qt::Key_Escape);
}

void tst_Spelling::aSuggestionFixesTheWordAsOneUndoStep()
{
    Pad pad(m_dir->path());
    QTest::keyClicks(&pad.box, typed);
    QTRY_VERIFY(pad.settled());
    // The caret just after the word counts as on it.
    pad.menuAt(9);
    QTRY_VERIFY(pad.shownMenu());
    pad.entry(QStringLiteral("receive"))->trigger();
    QCOMPARE(pad.box.toPlainText(), QStringLiteral("I receive teh leter"));
    QCOMPARE(pad.box.textCursor().position(), 9);
    QTRY_COMPARE(marked(pad.box), (QStringList{QStringLiteral("teh"), QStringLiteral("leter")}));
    pad.box.undo();
    QCOMPARE(pad.box.toPlainText(), typed);
}

void tst_Spelling::aRightClickOffersTheWordUnderTheMouse()
{
    Pad pad(m_dir->path());
    QTest::keyClicks(&pad.box, typed);
    QTRY_VERIFY(pad.settled());
    pad.box.moveCursor(QTextCursor::Start);
    // The middle of "teh", 10 to 13.
    QTextCursor teh = pad.box.textCursor();
    teh.setPosition(11);
    const QPoint at = pad.box.cursorRect(teh).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, pad.box.viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(pad.box.viewport(), &click);
    QTRY_VERIFY(pad.shownMenu());
    QCOMPARE(pad.entries().value(0), QStringLiteral("the"));
    // The caret stays where it was.
    QCOMPARE(pad.box.textCursor().position(), 0);
    pad.entry(QStringLiteral("the"))->trigger();
    QCOMPARE(pad.box.toPlainText(), QStringLiteral("I recieve the leter"));
}

void tst_Spelling::addedWordsStayAcrossARestart()
{
    const QString file = m_dir->filePath(QStringLiteral("dictionary.txt"));
    {
        Pad pad(m_dir->path());
        QTest::keyClicks(&pad.box, typed);
        QTRY_VERIFY(pad.settled());
        pad.menuAt(17);
        QTRY_VERIFY(pad.shownMenu());
        pad.entry(QStringLiteral("Add to dictionary"))->trigger();
        QTRY_COMPARE(marked(pad.box),
                     (QStringList{QStringLiteral("recieve"), QStringLiteral("teh")}));
        QCOMPARE(readAll(file), QByteArray("leter\n"));
    }
    Pad again(m_dir->path());
    again.box.setPlainText(typed);
    QTRY_VERIFY(again.settled());
    QCOMPARE(marked(again.box), (QStringList{QStringLiteral("recieve"), QStringLiteral("teh")}));
}

void tst_Spelling::ignoredWordsAreNotKept()
{
    Pad pad(m_dir->path());
    QTest::keyClicks(&pad.box, typed + QStringLiteral(" teh"));
    QTRY_VERIFY(pad.settled());
    pad.menuAt(11);
    QTRY_VERIFY(pad.shownMenu());
    pad.entry(QStringLiteral("Ignore until Brellin closes"))->trigger();
    // Every "teh" of the writing.
    QTRY_COMPARE(marked(pad.box),
                 (QStringList{QStringLiteral("recieve"), QStringLiteral("leter")}));
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("dictionary.txt"))));

    Pad again(m_dir->path());
    again.box.setPlainText(typed);
    QTRY_VERIFY(again.settled());
    QCOMPARE(marked(again.box).size(), 3);
}

void tst_Spelling::offMarksNothing()
{
    Pad pad(m_dir->path());
    QTest::keyClicks(&pad.box, typed);
    QTRY_COMPARE(marked(pad.box).size(), 3);
    QCOMPARE(pad.spelling.toggle(), QStringLiteral("Spelling off"));
    QTRY_COMPARE(marked(pad.box), QStringList());
    // Typed while it is off: nothing either.
    QTest::keyClicks(&pad.box, QStringLiteral(" zxcv"));
    QCOMPARE(marked(pad.box), QStringList());
    pad.menuAt(5);
    QTRY_VERIFY(pad.shownMenu());
    QVERIFY(!pad.entry(QStringLiteral("Add to dictionary")));
    QVERIFY(!pad.entry(QStringLiteral("Check spelling\tShift+F7"))->isChecked());
    QTest::keyClick(pad.shownMenu(), Qt::Key_Escape);
    QCOMPARE(pad.spelling.next(), QStringLiteral("Spelling is off; Shift+F7 turns it on"));

    QCOMPARE(pad.spelling.toggle(), QStringLiteral("Spelling on: English (United Kingdom)"));
    QTRY_COMPARE(marked(pad.box).size(), 4);
}

void tst_Spelling::f7GoesFromMistakeToMistake()
{
    Pad pad(m_dir->path());
    pad.box.setPlainText(typed + QStringLiteral("\nAll rihgt."));
    QTRY_VERIFY(pad.settled());
    pad.box.moveCursor(QTextCursor::Start);

    struct Step
    {
        QString word;
        int start;
    };
    const Step steps[] = {{QStringLiteral("recieve"), 2},
                          {QStringLiteral("teh"), 10},
                          {QStringLiteral("leter"), 14},
                          {QStringLiteral("rihgt"), 24},
                          // Round to the start again.
                          {QStringLiteral("recieve"), 2}};
    for (const Step& step : steps) {
        QCOMPARE(pad.spelling.next(), QString());
        QTRY_VERIFY(pad.shownMenu());
        // The word is selected while its menu is open.
        QCOMPARE(pad.box.textCursor().selectedText(), step.word);
        QVERIFY(pad.entry(QStringLiteral("Add to dictionary")));
        QTest::keyClick(pad.shownMenu(), Qt::Key_Escape);
        QTRY_VERIFY(!pad.shownMenu());
        // Escape leaves the caret after the word, with nothing selected that a key would
        // replace.
        QVERIFY(!pad.box.textCursor().hasSelection());
        QCOMPARE(pad.box.textCursor().position(), step.start + step.word.size());
    }
    QCOMPARE(pad.box.document()->toRawText(),
             typed + QChar::ParagraphSeparator + QStringLiteral("All rihgt."));

    pad.box.setPlainText(QStringLiteral("All right."));
    QCOMPARE(pad.spelling.next(), QStringLiteral("No spelling mistakes found"));
}

void tst_Spelling::shiftF10OpensTheMenu()
{
    Pad pad(m_dir->path());
    QTest::keyClicks(&pad.box, QStringLiteral("teh"));
    QTRY_VERIFY(pad.settled());
    QTest::keyClick(&pad.box, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(pad.shownMenu());
    QCOMPARE(pad.entries().value(0), QStringLiteral("the"));
    QTest::keyClick(pad.shownMenu(), Qt::Key_Escape);
    QCOMPARE(pad.box.toPlainText(), QStringLiteral("teh"));
}

void tst_Spelling::anotherDictionaryCanBeChosen()
{
    // A small dictionary of the writer's own beside Debian's.
    const QString own = m_dir->filePath(QStringLiteral("own"));
    QVERIFY(QDir().mkpath(own));
    QVERIFY(writeFile(own + QStringLiteral("/en_ZZ.aff"), "SET UTF-8\n"));
    QVERIFY(writeFile(own + QStringLiteral("/en_ZZ.dic"), "4\nI\nrecieve\nteh\nleter\n"));

    Pad pad(m_dir->path(), {own, hunspell});
    // The dictionary taken by default is no choice of the writer's, to be remembered.
    QSignalSpy chosen(&pad.spelling, &Spelling::chosen);
    QTest::keyClicks(&pad.box, typed);
    QTRY_COMPARE(marked(pad.box).size(), 3);
    QCOMPARE(pad.spelling.language(), QStringLiteral("en_GB"));
    QStringList names;
    for (const dictionaries::Installed& one : pad.spelling.installed())
        names << one.name;
    QVERIFY(names.contains(QStringLiteral("en_ZZ")));

    QCOMPARE(chosen.size(), 0);
    QCOMPARE(pad.spelling.chosenLanguage(), QString());
    pad.spelling.setLanguage(QStringLiteral("en_ZZ"));
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(pad.spelling.chosenLanguage(), QStringLiteral("en_ZZ"));
    QTRY_VERIFY(pad.settled());
    QCOMPARE(marked(pad.box), QStringList());
    QCOMPARE(pad.spelling.language(), QStringLiteral("en_ZZ"));

    // Remembered at the next start, it is the one loaded; one since removed gives way to the
    // default and stays the writer's choice until another is made.
    Pad next(m_dir->path(), {own, hunspell}, QStringLiteral("en_ZZ"));
    QTest::keyClicks(&next.box, typed);
    QTRY_VERIFY(next.settled());
    QCOMPARE(next.spelling.language(), QStringLiteral("en_ZZ"));
    QCOMPARE(marked(next.box), QStringList());
    Pad gone(m_dir->path(), {hunspell}, QStringLiteral("en_ZZ"));
    QTest::keyClicks(&gone.box, typed);
    QTRY_COMPARE(marked(gone.box).size(), 3);
    QCOMPARE(gone.spelling.language(), QStringLiteral("en_GB"));
    QCOMPARE(gone.spelling.chosenLanguage(), QStringLiteral("en_ZZ"));
}

void tst_Spelling::withNoDictionaryNothingChanges()
{
    const QString empty = m_dir->filePath(QStringLiteral("none"));
    Pad pad(m_dir->path(), {empty});
    QTest::keyClicks(&pad.box, typed);
    QTRY_COMPARE(pad.spelling.state(), Spelling::State::NoDictionary);
    QCOMPARE(pad.spelling.stateText(), QStringLiteral("No spelling dictionary installed"));
    QCOMPARE(pad.spelling.toggle(), QStringLiteral("No spelling dictionary installed"));
    QVERIFY(pad.spelling.isOn());
    QCOMPARE(pad.spelling.next(), QStringLiteral("No spelling dictionary installed"));
    QCOMPARE(marked(pad.box), QStringList());
    pad.menuAt(5);
    QTRY_VERIFY(pad.shownMenu());
    QAction* said = pad.entry(QStringLiteral("No spelling dictionary installed"));
    QVERIFY(said && !said->isEnabled());
    QTest::keyClick(pad.shownMenu(), Qt::Key_Escape);
    QCOMPARE(pad.box.toPlainText(), typed);
}

void tst_Spelling::theStatusLineControlSaysWhereSpellingStands()
{
    Pad pad(m_dir->path());
    SpellingControl control(&pad.spelling);
    QCOMPARE(control.focusPolicy(), Qt::NoFocus);
    QTRY_COMPARE(control.text(), QStringLiteral("Spelling: English (United Kingdom)"));
    pad.spelling.toggle();
    QCOMPARE(control.text(), QStringLiteral("Spelling off"));
    // A screen reader reads where spelling stands, not a fixed name.
    QCOMPARE(QAccessible::queryAccessibleInterface(&control)->text(QAccessible::Name),
             QStringLiteral("Spelling off"));
    // Its menu turns it on again.
    Q_EMIT control.menu()->aboutToShow();
    QAction* onOff = control.menu()->findChild<QAction*>(QStringLiteral("checkSpelling"));
    QVERIFY(onOff && !onOff->isChecked());
    onOff->trigger();
    QVERIFY(pad.spelling.isOn());
    QCOMPARE(control.text(), QStringLiteral("Spelling: English (United Kingdom)"));

    Pad none(m_dir->path(), {m_dir->filePath(QStringLiteral("none"))});
    SpellingControl says(&none.spelling);
    QTRY_COMPARE(says.text(), QStringLiteral("No spelling dictionary installed"));
}

void tst_Spelling::personalDictionaryProblemsWarnOnce()
{
    // A folder where the file should be: it can be neither read nor written.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("dictionary.txt"))));
    Pad pad(m_dir->path());
    QSignalSpy warnings(&pad.spelling, &Spelling::warning);
    QTest::keyClicks(&pad.box, typed);
    QTRY_VERIFY(pad.settled());
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.at(0).at(0).toString().contains(QStringLiteral("it is a folder, not a file")),
             qPrintable(warnings.at(0).at(0).toString()));
    // Spelling goes on, and a word added is right for this run.
    QCOMPARE(marked(pad.box).size(), 3);
    pad.spelling.addToDictionary(QStringLiteral("teh"));
    pad.spelling.addToDictionary(QStringLiteral("leter"));
    QTRY_COMPARE(marked(pad.box), QStringList{QStringLiteral("recieve")});
    QCOMPARE(warnings.size(), 1);
}

void tst_Spelling::longTextIsCheckedInSlicesScreenFirst()
{
    Pad pad(m_dir->path());
    QTRY_VERIFY(pad.settled());
    QStringList paragraphs;
    for (int i = 0; i < 2000; ++i)
        paragraphs << QStringLiteral("Paragraph %1 has teh mistake in it, and so on.").arg(i);
    pad.box.setPlainText(paragraphs.join(u'\n'));
    // At once only what a change may check in a moment: the first paragraphs, and the one
    // with the caret.
    const int atOnce = int(marked(pad.box).size());
    QVERIFY2(atOnce > 0 && atOnce < 200, qPrintable(QString::number(atOnce)));
    QVERIFY(!pad.spelling.highlighter()->isSettled());
    QTRY_VERIFY(pad.settled());
    QCOMPARE(marked(pad.box).size(), 2000);

    // A key typed in the middle checks its own paragraph there and then, and leaves nothing to
    // walk through afterwards.
    QTextCursor middle(pad.box.document()->findBlockByNumber(1000));
    middle.movePosition(QTextCursor::EndOfBlock);
    pad.box.setTextCursor(middle);
    QTest::keyClicks(&pad.box, QStringLiteral(" wrnog"));
    QVERIFY(pad.spelling.highlighter()->isSettled());
    QCOMPARE(marked(pad.box).size(), 2001);

    // After a change of the accepted words the text on screen is checked first, at the end
    // where the caret is, long before the middle.
    pad.box.moveCursor(QTextCursor::End);
    pad.spelling.ignore(QStringLiteral("teh"));
    QCoreApplication::processEvents();
    const QTextDocument* doc = pad.box.document();
    QVERIFY(doc->lastBlock().layout()->formats().isEmpty());
    QVERIFY(doc->lastBlock().previous().layout()->formats().isEmpty());
    QVERIFY(!doc->findBlockByNumber(1500).layout()->formats().isEmpty());
    QTRY_VERIFY(pad.settled());
    QCOMPARE(marked(pad.box), QStringList{QStringLiteral("wrnog")});
}

QTEST_MAIN(tst_Spelling)
#include "tst_spelling.moc"
