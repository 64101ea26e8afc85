// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <vector>

class QTextDocument;

// The words of a document, kept as it changes. Each paragraph's count is kept, and a change
// counts again only the paragraphs it touched, so that a keystroke costs as little in a long
// text as in a short one. No word runs across a paragraph's end, which is no letter.
class WordCounter : public QObject
{
    Q_OBJECT

public:
    // Belongs to the document, and lives as long as it does.
    explicit WordCounter(QTextDocument* document);

    qsizetype total() const { return m_total; }
    // The words between two positions of the document; a word cut by either end counts.
    qsizetype between(int from, int to) const;

Q_SIGNALS:
    // Characters were added or removed, so the total may differ.
    void changed();

private:
    void documentChanged(int position, int removed, int added);
    void countAll();

    QTextDocument* m_document;
    std::vector<qsizetype> m_paragraphs; // one count a block, in the document's order
    qsizetype m_total = 0;
};
