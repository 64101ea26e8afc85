// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wayout.h"

#include "draft/draftkeeper.h"
#include "pad/leavingquestion.h"
#include "pad/writingpad.h"

#include <QApplication>
#include <QWidget>

WayOut::WayOut(QWidget* window, WritingPad* pad, DraftKeeper* draft)
    : QObject(window), m_window(window), m_pad(pad), m_draft(draft)
{
    setObjectName(QStringLiteral("wayOut"));
    connect(pad, &WritingPad::writingChanged, this, [this] { m_decided = Decided::Nothing; });
}

bool WayOut::leave(Ending ending, int signal)
{
    if (m_ended)
        return true;
    const bool mayAsk =
        ending == Ending::Exit || ending == Ending::Close || ending == Ending::LogoutAsking;
    if (mayAsk && m_decided == Decided::Nothing) {
        switch (leavingquestion::ask(*m_pad, m_window)) {
        case leavingquestion::Answer::Stay:
            return false;
        case leavingquestion::Answer::LetGo:
            m_decided = Decided::LetGo;
            break;
        case leavingquestion::Answer::Saved:
        case leavingquestion::Answer::NothingAtStake:
            break;
        }
        // A signal may have ended the program while the question was up.
        if (m_ended)
            return true;
    }
    switch (ending) {
    case Ending::LogoutAsking:
    case Ending::LogoutSilent:
        // The session closes the program a moment later, or goes on after all where another
        // program stops the logout. Either way what is unsaved is on disk now, and the close
        // that follows asks nothing more.
        if (m_decided != Decided::LetGo && m_pad->hasUnsavedWriting()) {
            m_draft->flush();
            m_decided = Decided::Kept;
        }
        return true;
    case Ending::Signal:
        end(128 + signal);
        return true;
    case Ending::Exit:
    case Ending::Close:
        end(0);
        return true;
    }
    return true;
}

void WayOut::end(int exitCode)
{
    m_ended = true;
    m_exitCode = exitCode;
    if (m_decided != Decided::LetGo && m_pad->hasUnsavedWriting())
        m_draft->release();
    else
        m_draft->discard();
    // Every window goes at once; nothing more is asked and nothing runs on the way out.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    // Every event loop ends, a modal dialog's too; main() also asks, for an ending that comes
    // before its event loop runs.
    QCoreApplication::exit(exitCode);
}
