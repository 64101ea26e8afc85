// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>

// Every object in a window's accessible tree with the role given, as a screen reader walking the
// tree would find them, nearest first.
inline QList<QAccessibleInterface*> accessiblesWithRole(QObject* window, QAccessible::Role role)
{
    QList<QAccessibleInterface*> found;
    QList<QAccessibleInterface*> todo = {QAccessible::queryAccessibleInterface(window)};
    while (!todo.isEmpty()) {
        QAccessibleInterface* face = todo.takeFirst();
        if (face->role() == role)
            found << face;
        for (int i = 0; i < face->childCount(); ++i)
            todo << face->child(i);
    }
    return found;
}
