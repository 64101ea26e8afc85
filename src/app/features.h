// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Announcer;
class CountdownAlarm;
class KindChooser;
class DraftKeeper;
class MenuCommands;
class Opener;
class PieceBoards;
class PiecePrinter;
class Spelling;
class Settings;
class StatusLine;
class Stopwatch;
class Suggester;
class TextZoom;
class WayOut;
class WordGoal;
class WritingPad;
class writeideas;

// What the main window's commands work on: the window and the features it owns. A command of
// the table reaches them through this, so a new feature is one more pointer here.
struct Features
{
    writeideas* window = nullptr;
    Suggester* suggester = nullptr;
    WritingPad* pad = nullptr;
    Stopwatch* stopwatch = nullptr;
    MenuCommands* menu = nullptr;
    DraftKeeper* draft = nullptr;
    WayOut* wayOut = nullptr;
    // Open and Print, and what each saved piece was written to.
    Opener* opener = nullptr;
    PiecePrinter* printer = nullptr;
    PieceBoards* pieces = nullptr;
    Spelling* spelling = nullptr;
    // The status line below the board, the typing box's text size, and the settings that keep
    // it for the next start.
    StatusLine* status = nullptr;
    TextZoom* zoom = nullptr;
    Settings* settings = nullptr;
    // Timed writing: the countdown and the word goal; and the kind of prompt drawn from.
    CountdownAlarm* countdown = nullptr;
    WordGoal* goal = nullptr;
    KindChooser* kinds = nullptr;
    // Says what a command did, for a screen reader, while the focus stays where it is.
    Announcer* announcer = nullptr;
};
