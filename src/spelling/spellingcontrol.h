// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>

class Spelling;

// Where spelling stands, for the status line: "Spelling: English (United Kingdom)", "Spelling
// off", "No spelling dictionary installed". A click opens a menu to turn it off and on and to
// choose the dictionary. It never takes the focus: the keyboard has Shift+F7, and the typing
// box's context menu holds the same choices.
class SpellingControl : public QToolButton
{
    Q_OBJECT

public:
    SpellingControl(Spelling* spelling, QWidget* parent = nullptr);

private:
    void update();

    Spelling* m_spelling;
};
