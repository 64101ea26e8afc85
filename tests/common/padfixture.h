// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pad/writingpad.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QWidget>

// The writing pad on a typing box of its own, in a window of its own.
struct Pad
{
    QWidget window;
    QPlainTextEdit* box = new QPlainTextEdit(&window);
    WritingPad pad{box, &window};

    // The box holds the text as if the user had typed it.
    void type(const QString& text)
    {
        box->setPlainText(text);
        box->document()->setModified(true);
    }
};
