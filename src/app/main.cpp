#include "app/appinfo.h"
#include "app/form.h"
#include "app/windowslot.h"
#include "app/writeideas.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>

namespace {

// Looked at before the toolkit starts, so that --version and --help work without a display.
int handleArguments(int argc, char** argv, bool* handled)
{
    *handled = argc > 1;
    if (argc <= 1)
        return 0;
    const char* argument = argv[1];
    if (argc == 2 && std::strcmp(argument, "--version") == 0) {
        std::printf("%s %s\n", appinfo::name.data(), appinfo::version.data());
        return 0;
    }
    if (argc == 2 && (std::strcmp(argument, "--help") == 0 || std::strcmp(argument, "-h") == 0)) {
        std::printf("Usage: brellin [--help | --version]\n"
                    "\n"
                    "Brellin offers first words, three words to work in and a subject, drawn at\n"
                    "random, and a page to write on. It reads firstwords.txt, otherwords.txt and\n"
                    "suggestions.txt from the folder it is started in.\n"
                    "\n"
                    "  -h, --help     show this help and exit\n"
                    "      --version  show the version and exit\n");
        return 0;
    }
    // The first argument that is not one of the two above is the one to complain about.
    const bool firstKnown = std::strcmp(argument, "--version") == 0 ||
                            std::strcmp(argument, "--help") == 0 ||
                            std::strcmp(argument, "-h") == 0;
    std::fprintf(stderr,
                 "brellin: unexpected argument '%s'\n"
                 "Brellin takes no arguments; try 'brellin --help'.\n",
                 firstKnown ? argv[2] : argument);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    bool handled = false;
    const int status = handleArguments(argc, argv, &handled);
    if (handled)
        return status;

    QApplication app(argc, argv);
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
    loadForm(window);
    return app.exec();
}
