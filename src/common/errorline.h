// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

// Writes one line to standard error, begun with the program's name as every line there is:
// "brellin: could not save story.txt: Permission denied".
void printErrorLine(const QString& line);
