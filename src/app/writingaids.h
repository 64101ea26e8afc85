// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Features;
class QWidget;

// What helps a timed piece of writing along beside the board: the countdown, the word goal and
// the kind of prompt, made and joined to the status line, the settings and the announcer.
namespace writingaids {

// Made once the status line, the settings and the announcer are.
void create(Features& features, QWidget* window);
// Before the lists are read at start: the kind kept at the last run, read quietly.
void startWithKeptKind(Features& features);
// Once the settings are read: the countdown's length, the goal and the kind shown.
void restore(Features& features);

} // namespace writingaids
