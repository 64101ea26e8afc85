// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPlainTextEdit;

// What a screen reader reads from every text box of the program: the boxes of its own windows and
// the line boxes of the toolkit's dialogs, such as the save dialog's file name, answered through
// TextAccessible rather than through the toolkit's own answers.
namespace textboxaccessible {

enum class Lines {
    // A line is a line as it wraps on the screen, as in the typing box.
    AsShown,
    // A line is a whole paragraph however it wraps: a box that holds one suggestion is read in
    // full when the focus comes to it, not only its first line on the screen.
    Paragraphs,
};

// Gives every plain-text box and every line box these answers from now on; call it before the
// first box is made. Calling it again does nothing.
void install();

// Installs the answers, and has the box read its lines as given; call it before the box is shown.
void attach(QPlainTextEdit* box, Lines lines = Lines::AsShown);

} // namespace textboxaccessible
