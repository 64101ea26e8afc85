// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/undoablereplace.h"

#include <QPlainTextEdit>
#include <QTextCursor>

void replaceUndoably(QPlainTextEdit* box, const QString& text)
{
    QTextCursor cursor(box->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
    // In the box that has the keyboard the new text is left selected, as a Tab into a line box
    // leaves its text: a screen reader reads out a change there as the text it selects, once,
    // whatever key or click made it, where otherwise it guessed from the last key it had heard.
    if (box->hasFocus()) {
        const int end = cursor.position();
        cursor.setPosition(0);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    }
    box->setTextCursor(cursor);
}
