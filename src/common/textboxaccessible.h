// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPlainTextEdit;

// What a screen reader reads from the program's plain-text boxes. The toolkit's own answers take a
// screen reader's offsets as they come, and one that is out of date after the text was replaced
// (a GO command shortens a box that the reader had read before) ends in a warning on standard
// error and a made-up answer; these answer it as having no text there.
namespace textboxaccessible {

enum class Lines {
    // A line is a line as it wraps on the screen, as in the typing box.
    AsShown,
    // A line is a whole paragraph however it wraps: a box that holds one suggestion is read in
    // full when the focus comes to it, not only its first line on the screen.
    Paragraphs,
};

// Gives the box this program's answers to screen readers; call it before the box is shown.
void attach(QPlainTextEdit* box, Lines lines = Lines::AsShown);

} // namespace textboxaccessible
