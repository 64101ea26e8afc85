// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;
class WritingPad;

// The question asked before unsaved writing would go: Save, Close without saving, or Cancel;
// before Open, Open without saving in place of Close without saving.
namespace leavingquestion {

// What would take the writing away.
enum class Purpose { Close, Open };

enum class Answer {
    // Nothing was at stake, so nothing was asked.
    NothingAtStake,
    // The writing was saved through the save dialog.
    Saved,
    // The user let the writing go.
    LetGo,
    // Cancel, Escape, or a save that did not write: the writing stays, and so does the program.
    Stay,
};

// Asks over the window when the pad holds unsaved writing.
Answer ask(WritingPad& pad, QWidget* window, Purpose purpose = Purpose::Close);

} // namespace leavingquestion
