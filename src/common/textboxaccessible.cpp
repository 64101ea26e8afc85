// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/textboxaccessible.h"

#include "common/textaccessible.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// A dynamic property on a plain-text box that holds its Lines value as an int; a box that never
// had it set reads 0, which is Lines::AsShown.
const char* const linesProperty = "brellinAccessibleLines";

// Answers for a QPlainTextEdit, whose offsets are positions in its document.
class PlainTextBoxAccessible : public TextAccessible
{
public:
    explicit PlainTextBoxAccessible(QPlainTextEdit* box) : TextAccessible(box, true) {}

    // A QTextDocument counts one character more than it holds, its closing paragraph separator; an
    // empty box gives 1 - 1 = 0.
    int characterCount() const override { return document()->characterCount() - 1; }
    int cursorPosition() const override { return box()->textCursor().position(); }

    QRect characterRect(int offset) const override
    {
        // The end of the text has no character, so it has no rectangle.
        if (!isOffset(offset) || offset == characterCount())
            return {};
        // The caret's rectangle at the offset gives the position and the height; the width is that
        // of the one character there.
        QRect rect = box()->cursorRect(cursorFor(offset, offset));
        rect.setWidth(box()->fontMetrics().horizontalAdvance(text(offset, offset + 1)));
        // Viewport coordinates become screen ones, which are the ones the client works in.
        rect.moveTopLeft(box()->viewport()->mapToGlobal(rect.topLeft()));
        return rect;
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = box()->viewport()->mapFromGlobal(point);
        // A point outside the visible text area has no offset.
        if (!box()->viewport()->rect().contains(local))
            return -1;
        return box()->cursorForPosition(local).position();
    }

protected:
    QString plainText() const override { return box()->toPlainText(); }

    QString textBetween(int start, int end) const override
    {
        // Block ends come out of selectedText() as paragraph separators and are read as line
        // feeds.
        return cursorFor(start, end).selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }

    bool isReadOnly() const override { return box()->isReadOnly(); }

    std::pair<int, int> selected() const override
    {
        const QTextCursor cursor = box()->textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd()};
    }

    // Setting the box's cursor moves the caret to end and selects back to start.
    void select(int start, int end) override { box()->setTextCursor(cursorFor(start, end)); }

    void replace(int start, int end, const QString& text) override
    {
        // Inserting over the cursor's selection puts the text in place of the range; an empty text
        // only deletes it.
        cursorFor(start, end).insertText(text);
    }

    std::pair<int, int> boundaries(int offset, QAccessible::TextBoundaryType type) const override
    {
        // A Paragraphs box answers line questions with whole paragraphs, so a wrapped block is
        // read as one line.
        if (type == QAccessible::LineBoundary &&
            box()->property(linesProperty).toInt() == int(textboxaccessible::Lines::Paragraphs))
            type = QAccessible::ParagraphBoundary;
        return QAccessible::qAccessibleTextBoundaryHelper(cursorFor(offset, offset), type);
    }

    // The run of the text around an offset: a word that the spelling underlines (true), or the
    // text between two such words (false). The underline is the layout's, as it is drawn.
    bool attributeRun(int offset, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        // Underlines are looked for from the offset's block: backwards for the latest one that
        // ends at or before the offset, then forwards for the first one that starts after it.
        const QTextBlock here = document()->findBlock(offset);
        bool before = false;
        bool after = false;
        // The backward walk stops at the first block that held an underline before the offset,
        // since any in earlier blocks end before that one.
        for (QTextBlock block = here; block.isValid() && !before; block = block.previous()) {
            for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
                if (range.format.underlineStyle() != QTextCharFormat::SpellCheckUnderline)
                    continue;
                // Format ranges count from their block's start. Example: a range at 4 of length 5
                // in a block at position 20 covers 24 to 29.
                const int from = block.position() + range.start;
                const int to = from + range.length;
                // The offset is inside an underlined word, so the run is that word.
                if (from <= offset && offset < to) {
                    *start = from;
                    *end = to;
                    return true;
                }
                // An underline that ends at or before the offset moves the start up to its end,
                // the latest end winning; in the offset's own block, one that starts after the
                // offset pulls the end back to its start, the nearest winning.
                if (to <= offset && to >= *start) {
                    *start = to;
                    before = true;
                } else if (block == here && from > offset && from <= *end) {
                    *end = from;
                    after = true;
                }
            }
        }
        // Where the offset's own block had no later underline, the first later block that has one
        // ends the run at its earliest underline; with none, the run goes on to the end of the
        // text.
        for (QTextBlock block = here.next(); block.isValid() && !after; block = block.next()) {
            for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
                if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) {
                    *end = qMin(*end, block.position() + range.start);
                    after = true;
                }
            }
        }
        // The offset lies between underlines, or there are none, so the run is not misspelt.
        return false;
    }

private:
    QPlainTextEdit* box() const { return static_cast<QPlainTextEdit*>(widget()); }
    QTextDocument* document() const { return box()->document(); }

    // A cursor of its own on the document, so reading and measuring never move the box's caret or
    // selection; start is the anchor and end is the position.
    QTextCursor cursorFor(int start, int end) const
    {
        QTextCursor cursor(document());
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        return cursor;
    }
};

class LineBoxAccessible : public TextAccessible
{
public:
    explicit LineBoxAccessible(QLineEdit* box) : TextAccessible(box, false) {}

    // Counted in what the box shows, so a password box's offsets are those of its dots.
    int characterCount() const override { return int(shown().size()); }
    int cursorPosition() const override { return box()->cursorPosition(); }

    QRect characterRect(int offset) const override
    {
        if (!isOffset(offset) || offset == characterCount())
            return {};
        // The box tells where its caret is, scrolled as it is; a character stands as far from
        // the caret as the text between them is wide.
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Example: with the caret at 5 drawn at x 40, and the first two characters 14 wide and the
        // first five 35 wide, offset 2 stands at x = 40 + 14 - 35 = 19.
        const QFontMetrics metrics = box()->fontMetrics();
        const QString all = shown();
        const int x = caret.x() + metrics.horizontalAdvance(all.left(offset)) -
                      metrics.horizontalAdvance(all.left(cursorPosition()));
        QRect rect(x, caret.y(), metrics.horizontalAdvance(all.mid(offset, 1)), caret.height());
        // From the box's coordinates to the screen's.
        rect.moveTopLeft(box()->mapToGlobal(rect.topLeft()));
        return rect;
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = box()->mapFromGlobal(point);
        // A point outside the box has no offset.
        if (!box()->rect().contains(local))
            return -1;
        return box()->cursorPositionAt(local);
    }

protected:
    QString plainText() const override { return shown(); }
    QString textBetween(int start, int end) const override
    {
        return shown().mid(start, end - start);
    }
    bool isReadOnly() const override { return box()->isReadOnly(); }

    std::pair<int, int> selected() const override
    {
        // selectionStart() is -1 when nothing is selected, so the caret stands for both ends.
        if (!box()->hasSelectedText())
            return {box()->cursorPosition(), box()->cursorPosition()};
        return {box()->selectionStart(), box()->selectionEnd()};
    }

    void select(int start, int end) override
    {
        // setSelection takes a start and a length and leaves the caret at start + length, which is
        // end; a length of 0 only moves the caret.
        if (start == end)
            box()->setCursorPosition(start);
        else
            box()->setSelection(start, end - start);
    }

    void replace(int start, int end, const QString& text) override
    {
        // As typing would: one step of the box's undo, within its length limit.
        box()->setSelection(start, end - start);
        box()->insert(text);
    }

    std::pair<int, int> boundaries(int offset, QAccessible::TextBoundaryType type) const override
    {
        // One line, which is also the one paragraph and the whole text.
        if (type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary ||
            type == QAccessible::NoBoundary)
            return {0, characterCount()};
        // A line box has no document of its own, so word and sentence boundaries come from Qt's
        // helper over a throwaway document holding the shown text.
        QTextDocument document(shown());
        QTextCursor cursor(&document);
        cursor.setPosition(offset);
        return QAccessible::qAccessibleTextBoundaryHelper(cursor, type);
    }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }
    // What the box shows: a password box gives away only as many dots as it holds characters,
    // whenever its echo mode was set.
    QString shown() const { return box()->displayText(); }
};

// One factory serves both kinds of box; for any other object it returns null, and the object is
// left to other factories or the toolkit's own answers.
QAccessibleInterface* textBoxAccessible(const QString&, QObject* object)
{
    if (auto* box = qobject_cast<QPlainTextEdit*>(object))
        return new PlainTextBoxAccessible(box);
    if (auto* box = qobject_cast<QLineEdit*>(object))
        return new LineBoxAccessible(box);
    return nullptr;
}

} // namespace

void textboxaccessible::install()
{
    // A function-local static runs the installation once, on the first call, whether install() or
    // attach() makes it.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(textBoxAccessible);
        return true;
    }();
}

void textboxaccessible::attach(QPlainTextEdit* box, Lines lines)
{
    install();
    // boundaries() reads the property at each question, so the setting holds from then on.
    box->setProperty(linesProperty, int(lines));
}
