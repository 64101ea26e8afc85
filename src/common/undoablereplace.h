// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPlainTextEdit;
class QString;

// Replaces the box's whole text as one step of its undo, so that Ctrl+Z in the box brings back
// what it held before, typed text included; setPlainText would forget the box's undo history.
// Several replacements inside one edit block of the box's document are one step.
void replaceUndoably(QPlainTextEdit* box, const QString& text);
