// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/writingaids.h"

#include "app/features.h"
#include "common/announcer.h"
#include "status/countdown.h"
#include "status/countdownalarm.h"
#include "status/settings.h"
#include "status/statusline.h"
#include "status/wordgoal.h"
#include "suggest/kindchooser.h"
#include "suggest/kinds.h"
#include "suggest/suggester.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

namespace writingaids {
namespace {

const QString kindKey = QStringLiteral("kind");

} // namespace

void create(Features& f, QWidget* window)
{
    f.countdown =
        new CountdownAlarm(new Countdown({}, window), f.status, f.settings, f.announcer, window);
    f.goal = new WordGoal(f.settings, window);
    f.kinds = new KindChooser(f.suggester, window);

    QObject::connect(f.status, &StatusLine::counted, f.goal, &WordGoal::count);
    QObject::connect(f.goal, &WordGoal::progress, f.status, &StatusLine::showGoal);
    QObject::connect(f.goal, &WordGoal::reached, window, [&f](const QString& said) {
        QApplication::beep();
        f.announcer->announce(said);
        f.status->showAction(said);
    });
    QObject::connect(f.kinds, &KindChooser::chosen, window, [&f](const QString& kind) {
        f.settings->setValue(kindKey, kind);
        f.status->showKind(kinds::shownName(kind));
    });
    // The kind in the status line opens the same choice as its keys.
    QObject::connect(f.status, &StatusLine::kindClicked, window, [window] {
        if (auto* action = window->findChild<QAction*>(QStringLiteral("chooseKind")))
            action->trigger();
    });
    f.status->showKind(kinds::everyKind());
}

void startWithKeptKind(Features& f)
{
    f.suggester->startWithKind(f.settings->peek(kindKey).toString());
}

void restore(Features& f)
{
    f.countdown->restore();
    f.goal->restore();
    // A kept kind that could not be drawn from is let go, so that it is reported once.
    if (f.settings->value(kindKey).toString() != f.suggester->kind())
        f.settings->setValue(kindKey, f.suggester->kind());
    f.status->showKind(kinds::shownName(f.suggester->kind()));
}

} // namespace writingaids
