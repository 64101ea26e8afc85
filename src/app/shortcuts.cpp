// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shortcuts.h"

#include "app/writeideas.h"

#include <QShortcut>

#include <array>

namespace {

// One shortcut: its key combination, the handler it runs, and up to two picture names whose
// accessible descriptions gain the key.
struct Key
{
    QKeyCombination keys;
    void (writeideas::*command)();
    // The pictures whose command it is.
    std::array<const char*, 2> pictures;
};

// Unused picture slots are null pointers: F1 names no picture, and Ctrl+T names both timer
// pictures because both run toggleTimer.
const std::array<Key, 10> keys = {{
    {Qt::CTRL | Qt::Key_1, &writeideas::Imggopink_Click, {"Imggopink"}},
    {Qt::CTRL | Qt::Key_2, &writeideas::Imggolilac_Click, {"Imggolilac"}},
    {Qt::CTRL | Qt::Key_3, &writeideas::Imggoblue_Click, {"Imggoblue"}},
    {Qt::CTRL | Qt::Key_S, &writeideas::Imgsave_Click, {"Imgsave"}},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_C, &writeideas::Imgcopy_Click, {"Imgcopy"}},
    {Qt::CTRL | Qt::Key_T, &writeideas::toggleTimer, {"Imgwatch", "Imgwatchoff"}},
    {QKeyCombination(Qt::Key_F1), &writeideas::mnuhelp_Click, {}},
    {Qt::CTRL | Qt::Key_Q, &writeideas::Imgexit_Click, {"Imgexit"}},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Delete, &writeideas::Imgerase_Click, {"Imgerase"}},
    {Qt::CTRL | Qt::Key_0, &writeideas::Imgzero_Click, {"Imgzero"}},
}};

} // namespace

void addShortcuts(writeideas* window)
{
    for (const Key& key : keys) {
        const QKeySequence sequence(key.keys);
        auto* shortcut = new QShortcut(sequence, window);
        // WindowShortcut makes the key work whichever child of the window has focus, and the focus
        // stays there.
        shortcut->setContext(Qt::WindowShortcut);
        // The window is both the shortcut's parent and the connection's context, so the shortcut
        // and its connection go with the window.
        QObject::connect(shortcut, &QShortcut::activated, window, key.command);
        for (const char* name : key.pictures) {
            // A null slot means the row names fewer than two pictures.
            if (!name)
                continue;
            auto* picture = window->findChild<QWidget*>(QString::fromLatin1(name));
            // A name with no matching widget is skipped, so the remaining pictures and shortcuts
            // are still set up.
            if (!picture)
                continue;
            // After what the tooltip says, as a screen reader would otherwise read the tooltip.
            const QString named = sequence.toString(QKeySequence::NativeText);
            // A tooltip "Save" with native text "Ctrl+S" gives "Save (Ctrl+S)"; an empty tooltip
            // gives the key text alone.
            picture->setAccessibleDescription(picture->toolTip().isEmpty()
                                                  ? named
                                                  : picture->toolTip() + QStringLiteral(" (") +
                                                        named + u')');
        }
    }
}
