// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <span>

struct Features;

// One command of the main window, worked by a picture, a menu item or keys alone. The window
// makes its action, shortcuts, pictures' descriptions and menu item from the row, and --help,
// the manual page and the README list its keys from it: a new command is a new row and the
// handler it runs.
struct Command
{
    // The object name of the command's action.
    const char* name = "";
    // Its keys as they are written ("Ctrl+Shift+C"), several separated by "; "; empty where it
    // has none but its menu item's access key.
    const char* keys = "";
    // What it is, as the key lists name it.
    const char* words = "";
    // A few words more for the key lists, or none.
    const char* more = nullptr;
    // The pictures that run it: two where TIMER ON and TIMER OFF share one place.
    std::array<const char*, 2> pictures = {};
    // Its twin on the menu bar, by object name and caption; the ampersand marks the access key.
    const char* menuItem = nullptr;
    const char* menuCaption = nullptr;
    // Whether what it gives to hear also shows in the status line for a few seconds: all but a
    // GO's, whose new suggestion its box shows already.
    bool showsSaid = true;
    // Runs the command; gives what a screen reader hears after it, or nothing.
    QString (*run)(Features&) = nullptr;
};

// The main window's commands, in the order the key lists give them and the menu bar holds its
// items.
std::span<const Command> mainWindowCommands();
