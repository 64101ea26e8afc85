// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/textaccessible.h"

#include <QFont>
#include <QWidget>

// The role is EditableText for every box; whether it can be edited shows only in state().
TextAccessible::TextAccessible(QWidget* box, bool multiLine)
    : QAccessibleWidget(box, QAccessible::EditableText), m_multiLine(multiLine)
{
}

// Both text interfaces are this object itself, cast to the base the client asks for; any other
// interface is the widget's own answer.
void* TextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TextAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.multiLine = m_multiLine;
    state.selectableText = true;
    // A box is reported either read-only or editable, never both.
    if (isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    return state;
}

QString TextAccessible::text(QAccessible::Text kind) const
{
    // The value is the whole text as the kind of box gives it, so a screen reader reads the
    // content as the box's value.
    if (kind == QAccessible::Value)
        return plainText();
    return QAccessibleWidget::text(kind);
}

QString TextAccessible::text(int startOffset, int endOffset) const
{
    // An out-of-date or reversed range gets an empty string and never reaches the box: with a text
    // of 10 characters, text(8, 12) is empty.
    if (!isRange(startOffset, endOffset))
        return {};
    return textBetween(startOffset, endOffset);
}

void TextAccessible::setCursorPosition(int position)
{
    // Moving the caret is a selection of no length at that offset.
    if (isOffset(position))
        select(position, position);
}

int TextAccessible::selectionCount() const
{
    const auto [start, end] = selected();
    // A box holds at most one selection, so the count is 0 or 1.
    return start != end ? 1 : 0;
}

void TextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    const auto [start, end] = selected();
    // Any other index, or no selection, leaves both offsets at 0.
    if (selectionIndex == 0 && start != end) {
        *startOffset = start;
        *endOffset = end;
    }
}

void TextAccessible::addSelection(int startOffset, int endOffset)
{
    // Adding a selection replaces the one there is, since the box holds only one.
    setSelection(0, startOffset, endOffset);
}

void TextAccessible::removeSelection(int selectionIndex)
{
    // The selection is dropped and the caret stays where it is.
    if (selectionIndex == 0)
        select(cursorPosition(), cursorPosition());
}

void TextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0 && isRange(startOffset, endOffset))
        select(startOffset, endOffset);
}

QString TextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType type,
                                     int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = -1;
    // With -2 and -1 turned into real offsets first, the check below rejects only offsets outside
    // the text; those leave both outputs at -1 and the text empty.
    offset = resolved(offset);
    if (!isOffset(offset))
        return {};
    return item(boundaries(offset, type), startOffset, endOffset);
}

QString TextAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType type,
                                         int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = -1;
    offset = resolved(offset);
    if (!isOffset(offset))
        return {};
    const auto here = boundaries(offset, type);
    // Nothing comes before the first item, so the answer is empty at 0 to 0.
    if (here.first == 0) {
        *startOffset = *endOffset = 0;
        return {};
    }
    // The item before is the one holding the offset just before this item's start, so an offset
    // anywhere inside an item gives the same answer.
    return item(boundaries(here.first - 1, type), startOffset, endOffset);
}

QString TextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType type,
                                        int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = -1;
    offset = resolved(offset);
    if (!isOffset(offset))
        return {};
    const auto here = boundaries(offset, type);
    // A paragraph ends before its line break, and a position there still counts as in it.
    for (int next = here.second; next <= characterCount(); ++next) {
        const auto there = boundaries(next, type);
        // The first item that differs from this one and starts at or after its end is the next;
        // stepping one offset at a time gets over any gap between items, such as a paragraph's
        // line break.
        if (there != here && there.first >= here.second)
            return item(there, startOffset, endOffset);
    }
    *startOffset = *endOffset = characterCount();
    // No item follows, so the answer is empty at the end of the text.
    return {};
}

// A plain-text box has one look throughout: one run of the box's font over the whole text, the
// end of the text included, where the caret of an empty box stands.
QString TextAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = -1;
    offset = resolved(offset);
    if (!isOffset(offset))
        return {};
    // Only the misspelling mark differs between runs; the font part is the same for every offset.
    const bool misspelt = attributeRun(offset, startOffset, endOffset);
    const QFont font = widget()->font();
    QString family = font.family();
    // Characters that the attribute syntax itself uses are escaped with a backslash, so a family
    // name holding one stays a single value.
    for (const QChar special : {u'\\', u':', u',', u'=', u';', u'"'})
        family.replace(special, QString(u'\\') + special);
    // Example: a 12-point bold box in the family Sans gives
    // font-family:"Sans";font-size:12pt;font-weight:bold;font-style:normal; with invalid:spelling;
    // added inside a misspelt word.
    return QStringLiteral("font-family:\"%1\";font-size:%2pt;font-weight:%3;font-style:%4;%5")
        .arg(family)
        .arg(font.pointSize())
        .arg(font.bold() ? QStringLiteral("bold") : QStringLiteral("normal"))
        .arg(font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"))
        .arg(misspelt ? QStringLiteral("invalid:spelling;") : QString());
}

// A read-only box is read-only to a screen reader too.
void TextAccessible::deleteText(int startOffset, int endOffset)
{
    // Edits reach the box's replace only for a range that holds in the text as it is now.
    if (!isReadOnly() && isRange(startOffset, endOffset))
        replace(startOffset, endOffset, QString());
}

void TextAccessible::insertText(int offset, const QString& text)
{
    // Inserting is replacing an empty range at the offset.
    if (!isReadOnly() && isOffset(offset))
        replace(offset, offset, text);
}

void TextAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (!isReadOnly() && isRange(startOffset, endOffset))
        replace(startOffset, endOffset, text);
}

int TextAccessible::resolved(int offset) const
{
    // Any other negative value is passed on unchanged, for the caller's offset check to reject.
    if (offset == -2)
        return cursorPosition();
    if (offset == -1)
        return characterCount();
    return offset;
}

QString TextAccessible::item(std::pair<int, int> range, int* startOffset, int* endOffset) const
{
    *startOffset = range.first;
    *endOffset = range.second;
    // The text comes through the checked text(start, end), so a range that runs past the text
    // comes back empty.
    return text(range.first, range.second);
}
