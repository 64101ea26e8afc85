// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/typedtext.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString typedText(const QPlainTextEdit* box)
{
    return typedText(box->document()->toRawText());
}

QString typedText(QString rawText)
{
    // Each paragraph or line separator in the copy becomes a line feed; every other character,
    // no-break spaces included, stays as it was.
    for (QChar& c : rawText) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return rawText;
}
