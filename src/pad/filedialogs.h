// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileDialog>

class QWidget;

// The save and open dialogs: Qt's own, alike on every desktop.
namespace filedialogs {

// A dialog over the window, modal, starting where the first save starts. Made once and kept, so
// that it remembers its folder.
QFileDialog* make(QWidget* window, const QString& objectName, QFileDialog::AcceptMode mode);

// Shows it until it is answered; true where it was accepted. Whatever it leaves on screen goes
// with it, and the keyboard goes back to the window.
bool exec(QFileDialog* dialog, QWidget* window);

} // namespace filedialogs
