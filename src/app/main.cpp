// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/writeideas.h"
#include "common/appinfo.h"
#include "common/form.h"
#include "common/windowslot.h"
#include "draft/quitonsignal.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char** argv)
{
    if (answerCommandLine(argc, argv))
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
