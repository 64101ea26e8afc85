// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "app/commandtable.h"
#include "app/keylist.h"
#include "common/appinfo.h"
#include "suggest/listlookup.h"

#include <QDir>
#include <QStringList>

#include <cstdio>
#include <cstring>

namespace {

// Only a whole-argument match counts, so "--helpme" or "--help=x" is not --help.
bool is(const char* argument, const char* option)
{
    return std::strcmp(argument, option) == 0;
}

// Prints the text wrapped at the spaces to lines of at most 79 characters.
void printWrapped(const QString& text)
{
    QString line;
    // Runs of spaces count as one, as the empty parts between them are skipped.
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        // A word joins the line only if the line, a space and the word fit in 79: a 75-character
        // line and a 4-letter word make 80, so the line is printed first. A lone word longer than
        // 79 still goes out on its own line, unbroken.
        if (!line.isEmpty() && line.size() + 1 + word.size() > 79) {
            std::printf("%s\n", qPrintable(line));
            line.clear();
        }
        // No space before the first word of a fresh line.
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        std::printf("%s\n", qPrintable(line));
}

void printHelp()
{
    // The folders as this user's environment gives them, in the order they are looked in.
    const QStringList folders = listlookup::dataFolders();
    // The first data folder is the user's own, the one the copy examples below use; value gives an
    // empty string where there are no folders.
    const QString own = folders.value(0);
    const QString shipped = QDir::toNativeSeparators(listlookup::installedFolder());
    // The folder started in comes first as fixed text, so the first of the data folders is printed
    // second, which is what "the second above" further down refers to.
    std::printf("Usage: brellin [--help | --version]\n"
                "\n"
                "Brellin offers first words, three words to work in and a subject, drawn at\n"
                "random, and a page to write on.\n"
                "\n"
                "Each word list, firstwords.txt, otherwords.txt and suggestions.txt, is read\n"
                "from the first of these folders that has it:\n"
                "  the folder Brellin is started in\n");
    for (const QString& folder : folders)
        std::printf("  %s\n", qPrintable(QDir::toNativeSeparators(folder)));
    // The seven %s take, in order: shipped, own, shipped, own, own, shipped, own; a new
    // placeholder in the text needs its argument at the same place in the list.
    std::printf("The lists that come with Brellin are in %s.\n"
                "\n"
                "To make a list your own, copy it into your own folder, the second above, and\n"
                "edit the copy there:\n"
                "  mkdir -p %s\n"
                "  cp %s/otherwords.txt %s/\n"
                "  editor %s/otherwords.txt\n"
                "\n"
                "Ctrl+K, or the kind in the status line, chooses the kind of writing that\n"
                "first words and subjects are drawn from: every kind, or one folder\n"
                "kinds/<kind>/ of the folders above, a kind folder of your own among them. The\n"
                "choice is kept for the next start. To make a kind's lists your own instead,\n"
                "copy them into your own folder, and delete the copies to draw from every kind\n"
                "again. Lists in the folder Brellin is started in win over both, but only\n"
                "where every kind is chosen.\n"
                "  cp %s/kinds/crime/*.txt %s/\n",
                qPrintable(shipped), qPrintable(own), qPrintable(shipped), qPrintable(own),
                qPrintable(own), qPrintable(shipped), qPrintable(own));
    // Wrapped rather than printed as it stands, so that a long list of kinds keeps within 79
    // columns.
    printWrapped(QStringLiteral("The kinds: ") + QLatin1StringView(BRELLIN_KINDS) + u'.');
    // The keys come from the same rows as the manual page and the README, so the three lists
    // agree.
    std::printf("\n"
                "Keys in the main window, wherever the focus is:\n"
                "%s"
                "\n",
                qPrintable(keylist::text(mainWindowCommands())));
    std::printf("  -h, --help     show this help and exit\n"
                "      --version  show the version and exit\n");
}

} // namespace

bool answerCommandLine(int argc, char** argv)
{
    // The first of --version, --help or -h in argument order is the only one answered; every other
    // argument, an unknown one too, is passed over here.
    for (int i = 1; i < argc; ++i) {
        if (is(argv[i], "--version")) {
            std::printf("%s %s\n", appinfo::name.data(), appinfo::version.data());
            return true;
        }
        if (is(argv[i], "--help") || is(argv[i], "-h")) {
            printHelp();
            return true;
        }
    }
    // Nothing was asked, so the caller goes on to start the toolkit.
    return false;
}
