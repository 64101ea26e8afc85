// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands.h"

#include "app/features.h"
#include "app/keylist.h"
#include "common/announcer.h"
#include "common/picturebutton.h"
#include "status/statusline.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

void installCommands(QMainWindow* window, Features& features, std::span<const Command> rows)
{
    // Every row makes an action, one without keys as well: an empty keys string gives no shortcut,
    // and such a row is reached through its menu item.
    for (const Command& row : rows) {
        // Parented to the window, which then owns and deletes it.
        auto* action = new QAction(QString::fromUtf8(row.words), window);
        action->setObjectName(QString::fromLatin1(row.name));
        // PortableText reads keys as the table writes them, and "; " separates several: "Ctrl++;
        // Ctrl+=" gives two sequences.
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(row.keys),
                                                          QKeySequence::PortableText));
        // With the action added to the window, its keys work from any of the window's widgets, the
        // text boxes too, and leave the focus where it is.
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        QObject::connect(action, &QAction::triggered, window,
                         [&features, run = row.run, shows = row.showsSaid] {
                             const QString said = run(features);
                             // An empty answer, as after EXIT or a save that wrote nothing, means
                             // nothing is announced and nothing shows in the status line.
                             if (said.isEmpty())
                                 return;
                             features.announcer->announce(said);
                             // What a screen reader hears, a sighted writer sees.
                             if (shows && features.status)
                                 features.status->showAction(said);
                         });

        // Joined once per row with commas and shared by all its pictures' descriptions.
        const QString keys = keylist::keys(row).join(QStringLiteral(", "));
        for (const char* name : row.pictures) {
            // A row with one picture leaves its second slot null.
            if (!name)
                continue;
            auto* picture = window->findChild<PictureButton*>(QString::fromLatin1(name));
            // The picture must already be a child of the window under this object name, so the
            // controls are built before the commands are installed.
            Q_ASSERT(picture);
            // A click triggers the action, so it runs the same handler and announcement as the
            // keys.
            QObject::connect(picture, &PictureButton::clicked, action, &QAction::trigger);
            // After what the tooltip says, as a screen reader would otherwise read the tooltip.
            picture->setAccessibleDescription(picture->toolTip().isEmpty()
                                                  ? keys
                                                  : picture->toolTip() + QStringLiteral(" (") +
                                                        keys + u')');
        }
        if (row.menuItem) {
            QAction* item = window->menuBar()->addAction(QString::fromUtf8(row.menuCaption));
            item->setObjectName(QString::fromLatin1(row.menuItem));
            // The menu item is a second action with no shortcut of its own; it triggers the row's
            // action, so the menu item and the keys share one handler.
            QObject::connect(item, &QAction::triggered, action, &QAction::trigger);
        }
    }
}
