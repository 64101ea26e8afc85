// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

#include "app/writeideas.h"
#include "common/appinfo.h"
#include "common/errorline.h"
#include "common/form.h"
#include "common/windowslot.h"
#include "draft/quitonsignal.h"

#include <QApplication>
#include <QIcon>

int runBrellin(int argc, char** argv, const std::function<void(writeideas*)>& started)
{
    QuitOnSignal::catchSignals();
    // The toolkit takes its own options (-platform, -display, -style, a session manager's
    // -session and the rest) out of the arguments. Whatever is left, a file name from a file
    // manager's "open with" say, the program has no use for, but it still starts.
    QApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        printErrorLine(QStringLiteral("ignoring the argument '%1': Brellin takes no arguments")
                           .arg(QString::fromLocal8Bit(argv[i])));
    QApplication::setApplicationName(appinfo::name);
    QApplication::setApplicationVersion(appinfo::version);
    QApplication::setOrganizationName(appinfo::name);
    QApplication::setDesktopFileName(QStringLiteral("org.brellin.Brellin"));
    // Windows come and go during the hand-over from the splash; the program ends by its own
    // way out, never because no window happens to be visible.
    QApplication::setQuitOnLastWindowClosed(false);

    // A signal that came before there was a window has nothing to keep: it ends the program
    // before anything shows.
    if (const int signal = QuitOnSignal::takeCaught())
        return 128 + signal;

    // The small sizes only: every size here is decoded, and sent to the X server with each new
    // window, before the splash can show; desktops take the large ones from the installed icon
    // theme through the desktop file name.
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/assets/icons/brellin-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    writeideas* window = WindowSlot<writeideas>::get();
    QuitOnSignal quit([window](int signal) { window->endOnSignal(signal); });
    if (started)
        started(window);
    loadForm(window);
    // The start-up runs event loops of its own while the splash is painted; a signal handled in
    // one of them has ended the program already, and the main loop must not start afresh.
    if (window->hasEnded())
        return window->exitCode();
    return app.exec();
}
