// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPlainTextEdit;
class QString;
class QWidget;

// The boxes in which the kept draft speaks to the user, over the window given.
namespace draftboxes {

// That the writing of a run that ended without saving is back in the typing box. It waits for
// OK without holding up the caller; then the keyboard goes to the box, at the end of the writing.
void showBroughtBack(QWidget* window, const QString& message, QPlainTextEdit* box);

} // namespace draftboxes
