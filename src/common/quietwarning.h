// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// A warning box over the window that may come up in the middle of a sentence, so it never takes
// the keyboard, not even from a window manager that would give it: the keys typed next still go
// to the writing. It is closed with the mouse. The name lets tests and scripts find it.
void showQuietWarning(QWidget* window, const QString& message, const QString& objectName);
