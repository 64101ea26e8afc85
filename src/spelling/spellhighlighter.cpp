// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/spellhighlighter.h"

#include "common/textchange.h"
#include "spelling/speller.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextBlock>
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
    : QSyntaxHighlighter(static_cast<QObject*>(box)), m_box(box), m_speller(speller),
      m_walker(new QTimer(this))
{
    setObjectName(QStringLiteral("spellHighlighter"));
    m_walker->setSingleShot(true);
    m_walker->setInterval(0);
    connect(m_walker, &QTimer::timeout, this, &SpellHighlighter::walk);
    // Before the highlighter's own reaction to the change, which it connects in setDocument().
    connect(box->document(), &QTextDocument::contentsChange, this,
            &SpellHighlighter::changeStarting);
    setDocument(box->document());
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

void SpellHighlighter::changeStarting(int, int, int)
{
    m_budget = changeBudget;
}

void SpellHighlighter::highlightBlock(const QString& text)
{
    const QTextBlock block = currentBlock();
    const bool typedIn = m_box->textCursor().block() == block;
    if (m_active && m_speller->hasDictionary() && !m_walking && !typedIn &&
        m_budget < text.size()) {
        // Left for the slices; until then it shows no underline.
        markChecked(-1);
        if (block.blockNumber() < m_nextBlock)
            m_staleBehind = true;
        if (!m_walker->isActive())
            m_walker->start();
        return;
    }
    m_budget -= text.size();
    markChecked(m_generation);
    if (!m_active)
        return;
    const QTextCharFormat format = misspeltFormat();
    for (const Speller::Range& word : m_speller->misspelt(text))
        setFormat(int(word.start), int(word.end - word.start), format);
}

void SpellHighlighter::markChecked(int generation)
{
    // Kept from one check to the next: a large text has a great many paragraphs.
    if (auto* data = static_cast<Checked*>(currentBlockUserData()))
        data->generation = generation;
    else
        setCurrentBlockUserData(new Checked(generation));
}

bool SpellHighlighter::isCurrent(const QTextBlock& block) const
{
    const auto* data = static_cast<const Checked*>(block.userData());
    return data && data->generation == m_generation;
}

void SpellHighlighter::checkIfStale(const QTextBlock& block)
{
    if (!isCurrent(block))
        rehighlightBlock(block);
}

void SpellHighlighter::walk()
{
    QElapsedTimer clock;
    clock.start();
    QTextDocument* doc = document();
    // Nothing here changes a character; the draft and the unsaved mark must not think so.
    textchange::LookOnlyPass pass(doc);
    m_walking = true;
    // The text on screen first, and the paragraph being typed.
    checkIfStale(m_box->textCursor().block());
    const QTextBlock last =
        m_box->cursorForPosition(QPoint(m_box->viewport()->width(), m_box->viewport()->height()))
            .block();
    int onScreen = 0;
    for (QTextBlock block = m_box->cursorForPosition(QPoint(0, 0)).block();
         block.isValid() && onScreen < mostOnScreen; block = block.next(), ++onScreen) {
        checkIfStale(block);
        if (block == last)
            break;
    }
    // Then the rest, from where the last slice stopped.
    QTextBlock block = doc->findBlockByNumber(m_nextBlock);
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
