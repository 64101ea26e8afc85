// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the main window's keys, from its command table, for the manual page, or with --markdown
// as the README's table of keys:
//   brellin-keyref [--markdown] FILE
#include "app/commandtable.h"
#include "app/keylist.h"

#include <QFile>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const bool markdown = argc == 3 && std::strcmp(argv[1], "--markdown") == 0;
    if (argc != 2 && !markdown) {
        std::fprintf(stderr, "usage: brellin-keyref [--markdown] FILE\n");
        return 2;
    }
    const char* path = argv[argc - 1];
    const QString keys =
        markdown ? keylist::markdown(mainWindowCommands()) : keylist::roff(mainWindowCommands());
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(keys.toUtf8()) < 0 ||
        !file.flush()) {
        std::fprintf(stderr, "brellin-keyref: cannot write %s\n", path);
        return 1;
    }
    return 0;
}
