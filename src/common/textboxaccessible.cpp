// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/textboxaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

const char* const linesProperty = "brellinAccessibleLines";

class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit TextBoxAccessible(QPlainTextEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.multiLine = true;
        state.selectableText = true;
        if (box()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return box()->toPlainText();
        return QAccessibleWidget::text(kind);
    }

    // The text interface.

    int characterCount() const override { return document()->characterCount() - 1; }

    QString text(int startOffset, int endOffset) const override
    {
        if (!isRange(startOffset, endOffset))
            return {};
        return cursorFor(startOffset, endOffset)
            .selectedText()
            .replace(QChar::ParagraphSeparator, u'\n');
    }

    int cursorPosition() const override { return box()->textCursor().position(); }

    void setCursorPosition(int position) override
    {
        if (isOffset(position))
            box()->setTextCursor(cursorFor(position, position));
    }

    int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = box()->textCursor();
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }

    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = box()->textCursor();
        cursor.clearSelection();
        box()->setTextCursor(cursor);
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0 && isRange(startOffset, endOffset))
            box()->setTextCursor(cursorFor(startOffset, endOffset));
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override
    {
        *startOffset = *endOffset = -1;
        offset = resolved(offset);
        if (!isOffset(offset))
            return {};
        return item(boundaries(offset, type), startOffset, endOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override
    {
        *startOffset = *endOffset = -1;
        offset = resolved(offset);
        if (!isOffset(offset))
            return {};
        const auto here = boundaries(offset, type);
        if (here.first == 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        return item(boundaries(here.first - 1, type), startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override
    {
        *startOffset = *endOffset = -1;
        offset = resolved(offset);
        if (!isOffset(offset))
            return {};
        const auto here = boundaries(offset, type);
        // A paragraph ends before its line break, and a position there still counts as in it.
        for (int next = here.second; next <= characterCount(); ++next) {
            const auto there = boundaries(next, type);
            if (there != here && there.first >= here.second)
                return item(there, startOffset, endOffset);
        }
        *startOffset = *endOffset = characterCount();
        return {};
    }

    QRect characterRect(int offset) const override
    {
        if (!isOffset(offset) || offset == characterCount())
            return {};
        const QTextCursor cursor = cursorFor(offset, offset);
        QRect rect = box()->cursorRect(cursor);
        const QString character = text(offset, offset + 1);
        rect.setWidth(box()->fontMetrics().horizontalAdvance(character));
        rect.moveTopLeft(box()->viewport()->mapToGlobal(rect.topLeft()));
        return rect;
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = box()->viewport()->mapFromGlobal(point);
        if (!box()->viewport()->rect().contains(local))
            return -1;
        return box()->cursorForPosition(local).position();
    }

    // Screen readers ask for this on web pages; the boxes scroll with their caret.
    void scrollToSubstring(int, int) override {}

    // A plain-text box has one look throughout, one run of the box's font, but for the words
    // that the spelling underlines, which are runs of their own that say so.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = -1;
        offset = resolved(offset);
        if (!isOffset(offset))
            return {};
        const bool misspelt = spellingRun(offset, startOffset, endOffset);
        const QFont font = box()->font();
        QString family = font.family();
        for (const QChar special : {u'\\', u':', u',', u'=', u';', u'"'})
            family.replace(special, QString(u'\\') + special);
        return QStringLiteral("font-family:\"%1\";font-size:%2pt;font-weight:%3;font-style:%4;%5")
            .arg(family)
            .arg(font.pointSize())
            .arg(font.bold() ? QStringLiteral("bold") : QStringLiteral("normal"))
            .arg(font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"))
            .arg(misspelt ? QStringLiteral("invalid:spelling;") : QString());
    }

    // The editable text interface.

    void deleteText(int startOffset, int endOffset) override
    {
        if (isRange(startOffset, endOffset))
            cursorFor(startOffset, endOffset).removeSelectedText();
    }

    void insertText(int offset, const QString& text) override
    {
        if (isOffset(offset))
            cursorFor(offset, offset).insertText(text);
    }

    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (isRange(startOffset, endOffset))
            cursorFor(startOffset, endOffset).insertText(text);
    }

private:
    QPlainTextEdit* box() const { return static_cast<QPlainTextEdit*>(widget()); }
    QTextDocument* document() const { return box()->document(); }

    bool isOffset(int offset) const { return offset >= 0 && offset <= characterCount(); }
    bool isRange(int start, int end) const
    {
        return isOffset(start) && isOffset(end) && start <= end;
    }

    // By convention -2 asks about the caret and -1 about the end of the text.
    int resolved(int offset) const
    {
        if (offset == -2)
            return cursorPosition();
        if (offset == -1)
            return characterCount();
        return offset;
    }

    // The run of the text around an offset: a word that the spelling underlines (true), or the
    // text between two such words (false). The underline is the layout's, as it is drawn.
    bool spellingRun(int offset, int* start, int* end) const
    {
        *start = 0;
        *end = characterCount();
        const QTextBlock here = document()->findBlock(offset);
        bool before = false;
        bool after = false;
        for (QTextBlock block = here; block.isValid() && !before; block = block.previous()) {
            for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
                if (range.format.underlineStyle() != QTextCharFormat::SpellCheckUnderline)
                    continue;
                const int from = block.position() + range.start;
                const int to = from + range.length;
                if (from <= offset && offset < to) {
                    *start = from;
                    *end = to;
                    return true;
                }
                if (to <= offset && to >= *start) {
                    *start = to;
                    before = true;
                } else if (block == here && from > offset && from <= *end) {
                    *end = from;
                    after = true;
                }
            }
        }
        for (QTextBlock block = here.next(); block.isValid() && !after; block = block.next()) {
            for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
                if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) {
                    *end = qMin(*end, block.position() + range.start);
                    after = true;
                }
            }
        }
        return false;
    }

    QTextCursor cursorFor(int start, int end) const
    {
        QTextCursor cursor(document());
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        return cursor;
    }

    QPair<int, int> boundaries(int offset, QAccessible::TextBoundaryType type) const
    {
        if (type == QAccessible::LineBoundary &&
            box()->property(linesProperty).toInt() == int(textboxaccessible::Lines::Paragraphs))
            type = QAccessible::ParagraphBoundary;
        return QAccessible::qAccessibleTextBoundaryHelper(cursorFor(offset, offset), type);
    }

    QString item(QPair<int, int> range, int* startOffset, int* endOffset) const
    {
        *startOffset = range.first;
        *endOffset = range.second;
        return text(range.first, range.second);
    }
};

QAccessibleInterface* textBoxAccessible(const QString&, QObject* object)
{
    auto* box = qobject_cast<QPlainTextEdit*>(object);
    if (box && box->property(linesProperty).isValid())
        return new TextBoxAccessible(box);
    return nullptr;
}

} // namespace

void textboxaccessible::attach(QPlainTextEdit* box, Lines lines)
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(textBoxAccessible);
        return true;
    }();
    box->setProperty(linesProperty, int(lines));
}
