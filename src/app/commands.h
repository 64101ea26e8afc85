// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commandtable.h"

#include <span>

class QMainWindow;

// Makes each row an action of the window: its keys work wherever the focus is in the window and
// leave it there; its pictures run it and name its keys in their descriptions; its menu item,
// where it has one, is added to the menu bar in the rows' order. What a command gives to hear
// goes to the announcer, and to the status line where there is one. The features must live as
// long as the window.
void installCommands(QMainWindow* window, Features& features, std::span<const Command> rows);
