// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTextDocument;

// Whether a change that a document reports changed its characters. A pass that only changes how
// the text looks (the spelling's underline, a syntax highlighter's colours) is reported, where it
// is reported through QTextDocument::contentsChange at all, as its range removed and added
// again; a QSyntaxHighlighter's passes also fire contentsChanged, with no character changed.
// Whatever takes a change for new writing (the unsaved mark, the draft, an answer that let the
// writing go) asks isTextChange() on contentsChange, never listens to contentsChanged.
namespace textchange {

// Marks a look-only pass on the document for as long as it lives.
class LookOnlyPass
{
public:
    explicit LookOnlyPass(QTextDocument* document);
    ~LookOnlyPass();
    LookOnlyPass(const LookOnlyPass&) = delete;
    LookOnlyPass& operator=(const LookOnlyPass&) = delete;

private:
    QTextDocument* m_document;
};

// For QTextDocument::contentsChange(position, removed, added).
bool isTextChange(const QTextDocument* document, int removed, int added);

} // namespace textchange
