// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/writeideas.h"
#include "common/appinfo.h"
#include "common/form.h"
#include "common/windowslot.h"
#include "draft/quitonsignal.h"
#include "suggest/listlookup.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStringList>

#include <cstdio>
#include <cstring>

namespace {

bool is(const char* argument, const char* option)
{
    return std::strcmp(argument, option) == 0;
}

// Prints the text wrapped at the spaces to lines of at most 79 characters.
void printWrapped(const QString& text)
{
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > 79) {
            std::printf("%s\n", qPrintable(line));
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        std::printf("%s\n", qPrintable(line));
}

void printHelp()
{
    // The folders as this user's environment gives them, in the order they are looked in.
    const QStringList folders = listlookup::dataFolders();
    const QString own = folders.value(0);
    const QString shipped = QDir::toNativeSeparators(listlookup::installedFolder());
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
    std::printf("The lists that come with Brellin are in %s.\n"
                "\n"
                "To make a list your own, copy it into your own folder, the second above, and\n"
                "edit the copy there:\n"
                "  mkdir -p %s\n"
                "  cp %s/otherwords.txt %s/\n"
                "  editor %s/otherwords.txt\n"
                "\n"
                "To draw first words and subjects from one kind of writing alone, copy that\n"
                "kind's two lists into your own folder, and delete the copies to draw from\n"
                "every kind again. Lists in the folder Brellin is started in win over both.\n"
                "  cp %s/kinds/crime/*.txt %s/\n",
                qPrintable(shipped), qPrintable(own), qPrintable(shipped), qPrintable(own),
                qPrintable(own), qPrintable(shipped), qPrintable(own));
    printWrapped(QStringLiteral("The kinds: ") + QLatin1StringView(BRELLIN_KINDS) + u'.');
    std::printf("\n"
                "  -h, --help     show this help and exit\n"
                "      --version  show the version and exit\n");
}

// --version and --help are answered before the toolkit starts, so that they work without a
// display.
bool answered(int argc, char** argv)
{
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
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (answered(argc, argv))
        return 0;

    // The toolkit takes its own options (-platform, -display, -style, a session manager's
    // -session and the rest) out of the arguments. Whatever is left, a file name from a file
    // manager's "open with" say, the program has no use for, but it still starts.
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        std::fprintf(stderr, "%s: ignoring the argument '%s': Brellin takes no arguments\n",
                     appinfo::name.data(), argv[i]);
    QApplication::setApplicationName(appinfo::name);
    QApplication::setApplicationVersion(appinfo::version);
    QApplication::setOrganizationName(appinfo::name);
    QApplication::setDesktopFileName(QStringLiteral("org.brellin.Brellin"));
    // Windows come and go during the hand-over from the splash; the program ends by its own
    // EXIT, never because no window happens to be visible.
    QApplication::setQuitOnLastWindowClosed(false);

    // The small sizes only: every size here is decoded, and sent to the X server with each new
    // window, before the splash can show; desktops take the large ones from the installed icon
    // theme through the desktop file name.
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/assets/icons/brellin-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    writeideas* window = WindowSlot<writeideas>::get();
    // A logout, a shutdown, a closed terminal or Ctrl+C ends the program at once, but the writing
    // is kept as a draft first, for the next start to bring back.
    QuitOnSignal quit([window] { window->keepDraftForNextStart(); });
    loadForm(window);
    return app.exec();
}
