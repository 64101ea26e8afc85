// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/spellingcontrol.h"

#include "spelling/spelling.h"
#include "spelling/spellingmenu.h"

#include <QMenu>

SpellingControl::SpellingControl(Spelling* spelling, QWidget* parent)
    : QToolButton(parent), m_spelling(spelling)
{
    setObjectName(QStringLiteral("spellingControl"));
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Its name is its text, so that a screen reader reads where spelling stands.
    setAccessibleDescription(QStringLiteral("Spelling on or off, and its dictionary (Shift+F7)"));
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("spellingControlMenu"));
    // Made afresh each time, so that it always shows the dictionaries as they are now.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        SpellingMenu::addSpellingEntries(menu, m_spelling);
    });
    setMenu(menu);
    connect(spelling, &Spelling::changed, this, &SpellingControl::update);
    update();
}

void SpellingControl::update()
{
    setText(m_spelling->stateText());
}
