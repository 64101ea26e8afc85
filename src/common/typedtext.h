// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QPlainTextEdit;

// The box's text as the user typed it, lines ended by line feeds. toPlainText() would also turn
// every no-break space into a plain one; here only the box's paragraph and line separators
// change.
QString typedText(const QPlainTextEdit* box);

// The same for a box's raw text, as toRawText() gives it.
QString typedText(QString rawText);
