// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/errorline.h"

#include "common/appinfo.h"

#include <QString>

#include <cstdio>

void printErrorLine(const QString& line)
{
    std::fprintf(stderr, "%s: %s\n", appinfo::name.data(), qPrintable(line));
}
