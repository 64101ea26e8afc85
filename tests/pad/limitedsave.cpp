// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// One save through the real window and dialog under a file-size limit, so that the write fails
// part-way as on a full disk; reports what the user saw. tst_savelimits runs it as a child
// process, since the limit would hold for the rest of whichever process sets it.
//
// Usage: pad_limitedsave FOLDER NAME LIMIT LENGTH
// Writes the warning's text to standard output. Exits with 0 when the save ended in the warning
// and the typing box kept its text of LENGTH characters, with 1 otherwise.
#include "common/modaldriver.h"

#include "common/padfixture.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: pad_limitedsave FOLDER NAME LIMIT LENGTH\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    const rlim_t limit = std::strtoull(argv[3], nullptr, 10);
    const int length = std::atoi(argv[4]);

    QString text;
    for (int i = 0; text.size() < length; ++i)
        text += QStringLiteral("%1 words to keep\n").arg(i);
    text.truncate(length);
    Pad p;
    p.type(text);

    QString warning;
    ModalDriver driver;
    driver.expectSaveDialog(folder, name);
    if (QDir(folder).exists(name))
        driver.expectReplaceQuestion();
    driver.expectSaveWarning(&warning);

    // Past the limit a write fails with EFBIG once SIGXFSZ no longer ends the process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit fileSize{};
    getrlimit(RLIMIT_FSIZE, &fileSize);
    fileSize.rlim_cur = limit;
    if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) {
        std::perror("setrlimit");
        return 2;
    }
    p.pad.save();

    std::printf("%s\n", qPrintable(warning));
    for (const QString& problem : driver.problems())
        std::fprintf(stderr, "%s\n", qPrintable(problem));
    const bool kept = p.box->toPlainText() == text;
    return driver.problems().isEmpty() && !warning.isEmpty() && kept ? 0 : 1;
}
