// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

// What a screen reader reads from a text box, whatever kind of box: the whole text, offsets
// checked against it as it is now, and one run of attributes over the whole text. The toolkit's
// own answers take a screen reader's offsets as they come (one out of date after a GO shortened a
// box ends in a warning and a made-up answer), and give a single-line box attribute runs of no
// length, after which Orca reads the box without its last character. A kind of box gives the
// few things below that differ between kinds; the rest is here.
class TextAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface
{
public:
    TextAccessible(QWidget* box, bool multiLine);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    // The text interface, on offsets checked against the text.
    QString text(int startOffset, int endOffset) const override;
    void setCursorPosition(int position) override;
    int selectionCount() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override;
    // Screen readers ask for this on web pages; the boxes scroll with their caret.
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // The editable text interface.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

protected:
    // What differs between kinds of box. Offsets given to these are checked already.
    virtual QString plainText() const = 0;
    virtual QString textBetween(int start, int end) const = 0;
    virtual bool isReadOnly() const = 0;
    // Start and end of the selection, the same when nothing is selected.
    virtual std::pair<int, int> selected() const = 0;
    // Selects from start to end with the caret at end; start == end only moves the caret.
    virtual void select(int start, int end) = 0;
    virtual void replace(int start, int end, const QString& text) = 0;
    // The item of the given kind around an offset: its start and its end.
    virtual std::pair<int, int> boundaries(int offset,
                                           QAccessible::TextBoundaryType type) const = 0;
    // The run of attributes around an offset, true where it is a word marked as misspelt. A box
    // without spelling has one run, the whole text.
    virtual bool attributeRun(int offset, int* start, int* end) const
    {
        Q_UNUSED(offset);
        *start = 0;
        *end = characterCount();
        return false;
    }

    bool isOffset(int offset) const { return offset >= 0 && offset <= characterCount(); }
    bool isRange(int start, int end) const
    {
        return isOffset(start) && isOffset(end) && start <= end;
    }

private:
    // By convention -2 asks about the caret and -1 about the end of the text.
    int resolved(int offset) const;
    QString item(std::pair<int, int> range, int* startOffset, int* endOffset) const;

    bool m_multiLine;
};
