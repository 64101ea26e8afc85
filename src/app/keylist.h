// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commandtable.h"

#include <QString>
#include <QStringList>

#include <span>

// The commands' keys as the documentation lists them, made from the command table so that no
// list can fall behind it.
namespace keylist {

// A command's keys as they are written, its menu item's access key last ("F1", "Alt+H").
QStringList keys(const Command& command);
// What the command does, with its few words more.
QString words(const Command& command);

// For --help: one command a line, the keys in a column, wrapped to 79 characters.
QString text(std::span<const Command> commands);
// For the manual page: a tagged paragraph a command.
QString roff(std::span<const Command> commands);
// For the README: a table of keys and commands.
QString markdown(std::span<const Command> commands);

} // namespace keylist
