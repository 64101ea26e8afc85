// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// A program that keeps a draft of a typing box and ends on a signal as Brellin does:
//   draft_child FOLDER TEXT [flush]
// types TEXT, writes its draft at once with "flush", says "ready" and waits.
#include "draft/draftkeeper.h"
#include "draft/quitonsignal.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3)
        return 2;
    QPlainTextEdit box;
    DraftKeeper keeper(&box, args.at(1));
    QuitOnSignal quit([&keeper](int signal) {
        keeper.release();
        QCoreApplication::exit(128 + signal);
    });
    box.insertPlainText(args.at(2));
    if (args.value(3) == QStringLiteral("flush"))
        keeper.flush();
    std::printf("ready\n");
    std::fflush(stdout);
    const int code = app.exec();
    // Out without the keeper's destructor, which would write the draft too: only what the
    // signal's handling did counts.
    std::_Exit(code);
}
