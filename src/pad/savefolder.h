// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the first save starts: the working folder where the user may write there, as in a folder
// of their own that they started the program from; otherwise (started from a menu in a folder of
// the system's) their Documents folder, otherwise their home folder.
QString firstSaveFolder();
