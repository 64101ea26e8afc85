// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the main window's keys, from its command table, for the manual page:
//   brellin-keyref FILE
#include "app/commandtable.h"
#include "app/keylist.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: brellin-keyref FILE\n");
        return 2;
    }
    QFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(keylist::roff(mainWindowCommands()).toUtf8()) < 0 || !file.flush()) {
        std::fprintf(stderr, "brellin-keyref: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
