// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/spellhighlighter.h"

#include "common/textchange.h"
#include "spelling/speller.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

namespace {

// What one change may check at once: a few screens of text, well under a millisecond.
constexpr qsizetype changeBudget = 4000;
// How long one slice of the rest may keep the GUI thread, in milliseconds.
constexpr qint64 sliceMs = 4;
// The most paragraphs taken as being on screen.
constexpr int mostOnScreen = 300;

// Which check a paragraph was last checked by.
class Checked : public QTextBlockUserData
{
public:
    explicit Checked(int by) : generation(by) {}
    int generation;
};

} // namespace

SpellHighlighter::SpellHighlighter(QPlainTextEdit* box, Speller* speller)
    : QObject(box), m_box(box), m_speller(speller), m_walker(new QTimer(this)),
      m_format(misspeltFormat())
{
    setObjectName(QStringLiteral("spellHighlighter"));
    m_walker->setObjectName(QStringLiteral("spellingSlices"));
    m_walker->setSingleShot(true);
    m_walker->setInterval(0);
    connect(m_walker, &QTimer::timeout, this, &SpellHighlighter::walk);
    connect(box->document(), &QTextDocument::contentsChange, this, &SpellHighlighter::changed);
    walkSoon(box->document()->firstBlock());
}

QTextCharFormat SpellHighlighter::misspeltFormat()
{
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(Qt::red);
    return format;
}

void SpellHighlighter::recheck()
{
    ++m_generation;
    m_nextBlock = 0;
    m_staleBehind = false;
    m_walker->start();
}

void SpellHighlighter::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    recheck();
}

bool SpellHighlighter::isSettled() const
{
    return !m_walker->isActive() && !m_walking;
}

void SpellHighlighter::changed(int position, int, int added)
{
    // The first and the last paragraph of the change may hold text from before it, with its
    // underline where the words were: those are checked at once, with the one being typed in
    // and as many between as the budget allows. Those left are new, with no underline yet.
    QTextDocument* doc = m_box->document();
    const QTextBlock first = doc->findBlock(position);
    const QTextBlock last = doc->findBlock(qMin(position + added, doc->characterCount() - 1));
    qsizetype budget = changeBudget - first.length();
    check(first);
    if (last.isValid() && last != first) {
        check(last);
        budget -= last.length();
    }
    if (last.isValid() && last != first) {
        QTextBlock block = first.next();
        for (; block.isValid() && block != last && budget > 0; block = block.next()) {
            check(block);
            budget -= block.length();
        }
        if (block.isValid() && block != last)
            walkSoon(block);
    }
    if (const QTextBlock typedIn = m_box->textCursor().block();
        typedIn.isValid() && !isCurrent(typedIn))
        check(typedIn);
}

void SpellHighlighter::check(const QTextBlock& block)
{
    QList<QTextLayout::FormatRange> ranges;
    if (m_active) {
        for (const Speller::Range& word : m_speller->misspelt(block.text()))
            ranges.append({int(word.start), int(word.end - word.start), m_format});
    }
    QTextLayout* layout = block.layout();
    if (layout->formats() != ranges) {
        layout->setFormats(ranges);
        // Laid out and drawn again; the document's own text and formats are untouched. Qt 6.4
        // reports no change for it; one that reported it would report a look alone.
        const textchange::LookOnlyPass pass(m_box->document());
        m_box->document()->markContentsDirty(block.position(), block.length());
    }
    if (auto* data = static_cast<Checked*>(block.userData())) {
        data->generation = m_generation;
    } else {
        QTextBlock owner = block;
        owner.setUserData(new Checked(m_generation));
    }
}

bool SpellHighlighter::isCurrent(const QTextBlock& block) const
{
    const auto* data = static_cast<const Checked*>(block.userData());
    return data && data->generation == m_generation;
}

void SpellHighlighter::checkIfStale(const QTextBlock& block)
{
    if (!isCurrent(block))
        check(block);
}

void SpellHighlighter::walkSoon(const QTextBlock& from)
{
    if (from.blockNumber() < m_nextBlock)
        m_staleBehind = true;
    if (!m_walker->isActive())
        m_walker->start();
}

void SpellHighlighter::walk()
{
    QElapsedTimer clock;
    clock.start();
    m_walking = true;
    // The text on screen first, and the paragraph being typed.
    checkIfStale(m_box->textCursor().block());
    const QWidget* view = m_box->viewport();
    const QTextBlock last = m_box->cursorForPosition(QPoint(view->width(), view->height())).block();
    int onScreen = 0;
    for (QTextBlock block = m_box->cursorForPosition(QPoint(0, 0)).block();
         block.isValid() && onScreen < mostOnScreen; block = block.next(), ++onScreen) {
        checkIfStale(block);
        if (block == last)
            break;
    }
    // Then the rest, from where the last slice stopped.
    QTextBlock block = m_box->document()->findBlockByNumber(m_nextBlock);
    while (block.isValid() && clock.elapsed() < sliceMs) {
        checkIfStale(block);
        block = block.next();
    }
    m_walking = false;
    if (block.isValid()) {
        m_nextBlock = block.blockNumber();
        m_walker->start();
        return;
    }
    m_nextBlock = 0;
    if (m_staleBehind) {
        m_staleBehind = false;
        m_walker->start();
        return;
    }
    Q_EMIT settled();
}
