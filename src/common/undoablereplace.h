// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPlainTextEdit;
class QString;

// Replaces the box's whole text as one step of its undo, so that Ctrl+Z in the box brings back
// what it held before, typed text included; setPlainText would forget the box's undo history.
// Several replacements inside one edit block of the box's document are one step.
enum class WhenFocused {
    // The caret goes to the end of the new text.
    CaretAtEnd,
    // In the box that has the keyboard the new text is left selected, as a Tab into a line box
    // leaves its text: a screen reader reads out a change there as the text it selects, once,
    // whatever key or click made it, where otherwise it guessed from the last key it had heard.
    // For a box whose text is a prompt; the writing's own box keeps its caret at the end.
    Selected,
};
void replaceUndoably(QPlainTextEdit* box, const QString& text,
                     WhenFocused focused = WhenFocused::CaretAtEnd);
