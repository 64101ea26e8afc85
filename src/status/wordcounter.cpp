// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "status/wordcounter.h"

#include "status/wordcount.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <numeric>

WordCounter::WordCounter(QTextDocument* document) : QObject(document), m_document(document)
{
    setObjectName(QStringLiteral("wordCounter"));
    // A document tells of its changes only once it has a layout; a box's has one already.
    document->documentLayout();
    countAll();
    connect(document, &QTextDocument::contentsChange, this, &WordCounter::documentChanged);
}

qsizetype WordCounter::between(int from, int to) const
{
    if (from > to)
        std::swap(from, to);
    const QTextBlock first = m_document->findBlock(from);
    const QTextBlock last = m_document->findBlock(to);
    if (!first.isValid() || !last.isValid())
        return 0;
    const QString firstText = first.text();
    if (first == last)
        return wordcount::count(QStringView(firstText).mid(from - first.position(), to - from));
    const QString lastText = last.text();
    const auto begin = m_paragraphs.begin();
    return wordcount::count(QStringView(firstText).mid(from - first.position())) +
           std::accumulate(begin + first.blockNumber() + 1, begin + last.blockNumber(),
                           qsizetype(0)) +
           wordcount::count(QStringView(lastText).left(to - last.position()));
}

void WordCounter::documentChanged(int position, int removed, int added)
{
    // A change of look alone, as a highlighter makes, leaves every word as it was.
    if (removed == 0 && added == 0)
        return;
    // The blocks from the one where the change begins to the one where the new text ends are
    // new; those after them are the old ones, as many as before the change.
    const int end = m_document->characterCount() - 1;
    const QTextBlock first = m_document->findBlock(std::min(position, end));
    const QTextBlock last = m_document->findBlock(std::min(position + added, end));
    const int blocks = m_document->blockCount();
    const int oldBlocks = int(m_paragraphs.size());
    const int from = first.blockNumber();
    const int unchangedAfter = blocks - 1 - last.blockNumber();
    const int oldTo = oldBlocks - 1 - unchangedAfter; // the last old block replaced
    if (!first.isValid() || !last.isValid() || from > last.blockNumber() || oldTo < from - 1 ||
        oldTo >= oldBlocks) {
        countAll();
        Q_EMIT changed();
        return;
    }

    std::vector<qsizetype> counted;
    for (QTextBlock block = first;; block = block.next()) {
        counted.push_back(wordcount::count(block.text()));
        if (block == last)
            break;
    }
    const auto oldBegin = m_paragraphs.begin() + from;
    const auto oldEnd = m_paragraphs.begin() + oldTo + 1;
    m_total += std::accumulate(counted.begin(), counted.end(), qsizetype(0)) -
               std::accumulate(oldBegin, oldEnd, qsizetype(0));
    if (oldEnd - oldBegin == qsizetype(counted.size())) {
        std::copy(counted.begin(), counted.end(), oldBegin);
    } else {
        const auto at = m_paragraphs.erase(oldBegin, oldEnd);
        m_paragraphs.insert(at, counted.begin(), counted.end());
    }
    Q_EMIT changed();
}

void WordCounter::countAll()
{
    m_paragraphs.clear();
    m_paragraphs.reserve(std::size_t(m_document->blockCount()));
    m_total = 0;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        m_paragraphs.push_back(wordcount::count(block.text()));
        m_total += m_paragraphs.back();
    }
}
