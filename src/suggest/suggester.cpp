// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/suggester.h"

#include "common/appinfo.h"
#include "common/errorline.h"
#include "common/undoablereplace.h"
#include "suggest/kinds.h"
#include "suggest/listlookup.h"

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>

namespace {

// The box's text as it holds it. toPlainText() would turn no-break spaces into plain spaces and
// Unicode line and paragraph separators into line feeds, changing the entries read back.
QString boxText(const QPlainTextEdit* box)
{
    return box->document()->toRawText();
}

} // namespace

Suggester::Suggester(QPlainTextEdit* txtfirstwds, QPlainTextEdit* txtkeyword,
                     QPlainTextEdit* txtsuggest, QWidget* window)
    : QObject(window), m_txtfirstwds(txtfirstwds), m_txtkeyword(txtkeyword),
      m_txtsuggest(txtsuggest), m_window(window)
{
    setObjectName(QStringLiteral("suggester"));
    // The boxes are not owned here; the parent is the window, so the suggester goes when the
    // window does. Each box's document gets its own connection. A change report that removes and
    // adds nothing is dropped, so shownChanged fires only when some text was touched.
    for (QPlainTextEdit* box : {txtfirstwds, txtkeyword, txtsuggest})
        connect(box->document(), &QTextDocument::contentsChange, this,
                [this](int, int removed, int added) {
                    if (removed != 0 || added != 0)
                        Q_EMIT shownChanged();
                });
}

// setPlainText clears each box's undo history, so this suits only the start, before the user can
// undo anything; putBack keeps the history. Each box still reports its change through the
// connection made in the constructor.
void Suggester::showAgain(const QString& firstWords, const QString& otherWords,
                          const QString& subject)
{
    m_txtfirstwds->setPlainText(firstWords);
    m_txtkeyword->setPlainText(otherWords);
    m_txtsuggest->setPlainText(subject);
}

// Comparing against the raw text first means a box that already matches gets no empty undo step
// and sends no shownChanged.
void Suggester::putBack(const QString& firstWords, const QString& otherWords,
                        const QString& subject)
{
    // Each as one step of its box's undo, as a GO is; a box that shows the same already keeps
    // its history as it is.
    for (const auto& [box, text] :
         {std::pair{m_txtfirstwds, &firstWords}, std::pair{m_txtkeyword, &otherWords},
          std::pair{m_txtsuggest, &subject}})
        if (boxText(box) != *text)
            replaceUndoably(box, *text);
}

// Only drawOtherWords reads the gap, so a new one shows at the next GO for other words, not in the
// box's present text.
void Suggester::setGap(const QString& gap)
{
    m_state.gap = gap;
}

// Each enumerator returns from the switch; the empty string after it is reached only for a value
// outside the three.
QString Suggester::promptText(List list)
{
    switch (list) {
    case List::FirstWords:
        return QStringLiteral("Press go for first words or Titles");
    case List::OtherWords:
        return QStringLiteral("Press go for suggested words to include in your writing");
    case List::Subjects:
        return QStringLiteral("Press go for ideas for subjects to write about");
    }
    return {};
}

// setPlainText leaves no undo step behind, so Ctrl+Z cannot bring back an earlier text over a
// prompt. showsPrompt compares against these same strings.
void Suggester::writePrompts()
{
    m_txtfirstwds->setPlainText(promptText(List::FirstWords));
    m_txtkeyword->setPlainText(promptText(List::OtherWords));
    m_txtsuggest->setPlainText(promptText(List::Subjects));
}

// The comparison is exact: one character typed into or removed from a prompt means the box no
// longer counts as showing it.
bool Suggester::showsPrompt(List list) const
{
    return shown(list) == promptText(list);
}

// startWithKind has to run before this. Otherwise the shared list would be read first and then
// replaced, or, if the kind was read first, overwritten by the shared list.
void Suggester::grabfirstword()
{
    // A kind chosen at the last run has been read in the shared list's place already.
    if (!m_kind.isEmpty())
        return;
    loadList("firstwords.txt", m_state.firstwords, m_state.countfirst);
}

// Other words are shared by every kind, so this one reads the shared file whatever m_kind holds.
void Suggester::grabotherword()
{
    loadList("otherwords.txt", m_state.otherwords, m_state.countother);
}

void Suggester::grabsuggs()
{
    if (!m_kind.isEmpty())
        return;
    loadList("suggestions.txt", m_state.suggestions, m_state.countsuggs);
}

// listlookup::load returns an empty string on success. Each failure is added to m_loadProblems,
// which is never cleared here, and is also printed at once through printErrorLine.
void Suggester::loadList(const char* fileName, wordlist::Slots& list, int& count)
{
    const QString problem = listlookup::load(QString::fromLatin1(fileName), list, count);
    if (problem.isEmpty())
        return;
    m_loadProblems.append(problem);
    printErrorLine(problem);
}

// An empty kind means every kind and needs no reading. On failure m_kind stays empty, so the grab
// functions that follow read the shared lists in its place.
void Suggester::startWithKind(const QString& kind)
{
    if (kind.isEmpty())
        return;
    const QStringList problems = chooseKind(kind);
    if (problems.isEmpty())
        return;
    // With two failing lists, the two lines from chooseKind end up in one sentence, separated by
    // "; ".
    const QString problem =
        QStringLiteral("The kind chosen last time, %1, cannot be drawn from: %2. Brellin draws "
                       "from every kind.")
            .arg(kinds::shownName(kind), problems.join(QStringLiteral("; ")));
    m_loadProblems.append(problem);
    printErrorLine(problem);
}

QStringList Suggester::chooseKind(const QString& kind)
{
    // A name that is no kind is refused without touching any file, and the lists stay as they
    // were.
    if (!kind.isEmpty() && !kinds::isKindName(kind))
        return {QStringLiteral("%1 is not the name of a folder of kinds/").arg(kind)};
    // Read aside, so that a list that fails leaves both as they were.
    auto firstwords = std::make_unique<wordlist::Slots>();
    // Each Slots is an array of 5001 strings, so the two held aside live on the heap, not the
    // stack.
    auto suggestions = std::make_unique<wordlist::Slots>();
    int countfirst = 0;
    int countsuggs = 0;
    QStringList problems;
    const auto load = [&kind](const char* name, wordlist::Slots& slots, int& count) {
        const QString fileName = QString::fromLatin1(name);
        return kind.isEmpty() ? listlookup::load(fileName, slots, count)
                              : listlookup::loadKind(kind, fileName, slots, count);
    };
    // Both files are read even when the first fails, so a report names every list that went wrong.
    for (const QString& problem : {load("firstwords.txt", *firstwords, countfirst),
                                   load("suggestions.txt", *suggestions, countsuggs)})
        if (!problem.isEmpty())
            problems << problem;
    if (!problems.isEmpty())
        return problems;
    // swap hands the old lists to the temporaries, which free them on return. The counts and
    // m_kind change only here, after both reads succeeded.
    m_state.firstwords.swap(*firstwords);
    m_state.suggestions.swap(*suggestions);
    m_state.countfirst = countfirst;
    m_state.countsuggs = countsuggs;
    m_kind = kind;
    return {};
}

QString Suggester::shown(List list) const
{
    switch (list) {
    case List::FirstWords:
        return boxText(m_txtfirstwds);
    case List::OtherWords:
        return boxText(m_txtkeyword);
    case List::Subjects:
        return boxText(m_txtsuggest);
    }
    return {};
}

void Suggester::drawFirstWords()
{
    // The drawn index is kept so that pick() can report it after the draw.
    m_state.pick = m_random.pick(m_state.countfirst);
    replaceUndoably(m_txtfirstwds, m_state.firstwords[size_t(m_state.pick)], WhenFocused::Selected);
}

void Suggester::drawOtherWords()
{
    // Three draws, each appended to what the box holds at that moment: three entries joined by
    // the gap, nothing before the first or after the last. One step for Ctrl+Z.
    const wordlist::Slots& otherwords = m_state.otherwords;
    // Opening an edit block on the document groups the three replacements below into one undo
    // step. For example, with the gap ", " and draws "sun", "rain" and "wind", the box goes from
    // "sun, " to "sun, rain, " to "sun, rain, wind".
    QTextCursor oneStep(m_txtkeyword->document());
    oneStep.beginEditBlock();
    m_state.pick = m_random.pick(m_state.countother);
    // The first replacement drops whatever the box held before; only the next two build on the
    // box's text.
    replaceUndoably(m_txtkeyword, otherwords[size_t(m_state.pick)] + m_state.gap,
                    WhenFocused::Selected);
    m_state.pick = m_random.pick(m_state.countother);
    replaceUndoably(m_txtkeyword,
                    boxText(m_txtkeyword) + otherwords[size_t(m_state.pick)] + m_state.gap,
                    WhenFocused::Selected);
    m_state.pick = m_random.pick(m_state.countother);
    replaceUndoably(m_txtkeyword, boxText(m_txtkeyword) + otherwords[size_t(m_state.pick)],
                    WhenFocused::Selected);
    oneStep.endEditBlock();
}

void Suggester::drawSubject()
{
    m_state.pick = m_random.pick(m_state.countsuggs);
    replaceUndoably(m_txtsuggest, m_state.suggestions[size_t(m_state.pick)], WhenFocused::Selected);
}

// Subjects leaves the switch, and the return after it also covers any value outside the three.
int Suggester::count(List list) const
{
    switch (list) {
    case List::FirstWords:
        return m_state.countfirst;
    case List::OtherWords:
        return m_state.countother;
    case List::Subjects:
        break;
    }
    return m_state.countsuggs;
}

const wordlist::Slots& Suggester::slotsOf(List list) const
{
    switch (list) {
    case List::FirstWords:
        return m_state.firstwords;
    case List::OtherWords:
        return m_state.otherwords;
    case List::Subjects:
        break;
    }
    return m_state.suggestions;
}

QString Suggester::entry(List list, int index) const
{
    const wordlist::Slots& slots = slotsOf(list);
    // The bound is the array's capacity, not the list's count: an index between the count and 5001
    // gives an empty slot. Anything outside 0 to 5000 gives an empty string.
    return index >= 0 && index < wordlist::capacity ? slots[size_t(index)] : QString();
}

void Suggester::showLoadProblems()
{
    // The object name lets tests find this warning among the window's children.
    showProblems(m_loadProblems, QStringLiteral("loadProblems"));
}

void Suggester::showProblems(const QStringList& problems, const QString& objectName)
{
    // The headline is chosen by count: exactly one problem takes the singular.
    const QString headline = problems.size() == 1
                                 ? QStringLiteral("A word list could not be read in full:")
                                 : QStringLiteral("Some word lists could not be read in full:");
    auto* box =
        new QMessageBox(QMessageBox::Warning, appinfo::name, headline, QMessageBox::Ok, m_window);
    box->setInformativeText(problems.join(u'\n'));
    // The box is as wide as its headline by itself, which would break the folders' long names
    // at every other word; give the details room for a line of some length.
    if (auto* details = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        details->setMinimumWidth(
            qMin(details->fontMetrics().horizontalAdvance(box->informativeText()),
                 details->fontMetrics().averageCharWidth() * 70));
    // open() shows the box window-modal and returns at once. Deleting on close releases the box,
    // since nothing else keeps it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(objectName);
    box->open();
}
