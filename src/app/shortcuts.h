// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class writeideas;

// Every command of the main window from the keyboard, as a layer over the pictures: each key
// runs the same handler as its picture, anywhere in the window, and leaves the focus where it
// was. The tab order, the pictures that take no focus and the menus' access keys stay as they
// are. Each picture's accessible description names its keys.
void addShortcuts(writeideas* window);
