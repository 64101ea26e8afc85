// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class DraftKeeper;
class QWidget;
class WritingPad;

// The one way out of the program. Every ending comes here, and one rule decides what is asked
// and what becomes of the draft:
//   - EXIT, Ctrl+Q, the title bar's close button, Alt+F4 and a logout that lets the program ask
//     ask first where the writing is unsaved, unless the user already let it go;
//   - a logout that lets nothing be asked and a signal never ask;
//   - writing still unsaved at the end is kept as a draft for the next start, unless the user
//     let it go; otherwise the draft goes;
//   - a signal always ends the program, with status 128 + its number; the others with 0.
class WayOut : public QObject
{
    Q_OBJECT

public:
    enum class Ending {
        Exit,  // EXIT and Ctrl+Q
        Close, // the title bar, Alt+F4, and the close that ends a session
        LogoutAsking,
        LogoutSilent,
        Signal,
    };

    // The window that the question opens over, which is also the parent.
    WayOut(QWidget* window, WritingPad* pad, DraftKeeper* draft);

    // False where the user chose to stay. A logout does not end the program here: the session
    // closes its windows a moment later, which asks nothing more. For a signal, its number.
    bool leave(Ending ending, int signal = 0);

    bool hasEnded() const { return m_ended; }
    int exitCode() const { return m_exitCode; }

private:
    void end(int exitCode);

    QWidget* m_window;
    WritingPad* m_pad;
    DraftKeeper* m_draft;
    // What was decided for the writing as it stands; any change to it decides afresh.
    enum class Decided { Nothing, LetGo, Kept } m_decided = Decided::Nothing;
    bool m_ended = false;
    int m_exitCode = 0;
};
