// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/undoablereplace.h"

#include <QPlainTextEdit>
#include <QTextCursor>

// A cursor of its own on the document, not the box's, so the select and the insert share one edit
// block and the undo stack records them as one step.
void replaceUndoably(QPlainTextEdit* box, const QString& text, WhenFocused focused)
{
    QTextCursor cursor(box->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
    if (focused == WhenFocused::Selected && box->hasFocus()) {
        // insertText leaves the cursor after the new text, so for "abc" end is 3 and the selection
        // runs 0 to 3.
        const int end = cursor.position();
        cursor.setPosition(0);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
    }
    box->setTextCursor(cursor);
}
