// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// What the toolkit leaves out of telling a screen reader, told by hand.
namespace screenreader {

// Gives a widget that has just been shown, and everything in it, new accessible objects. The
// toolkit tells a screen reader only that a widget it shows is "showing", never that it is
// "visible", and nothing about what it holds, while the screen reader keeps the states it read
// while they were hidden: a picture that took another's place stayed missing from Orca's flat
// review for good. An object that goes and comes back under a new path is read afresh.
void renew(QWidget* widget);

// Tells a screen reader again where the keyboard focus is in the window, after a menu command:
// the menu bar announces its item as focused, and the focus, which never left its box, is not
// announced again by itself.
void retellFocus(QWidget* window);

} // namespace screenreader
