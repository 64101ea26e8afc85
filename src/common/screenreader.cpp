// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/screenreader.h"

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

namespace screenreader {

void renew(QWidget* widget)
{
    // Without a listening client the events would go nowhere, and a hidden widget is left as it
    // is.
    if (!QAccessible::isActive() || !widget->isVisible())
        return;
    // The direct children are listed before the widget's interface is deleted; each recursive call
    // takes the next level down, and child windows are left out of this widget's tree.
    const QList<QWidget*> children = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QAccessibleEvent gone(widget, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    // Deleting the cached interface makes the next query build a new one with a new unique id, so
    // the screen reader gets a new object and drops the states it stored.
    QAccessible::deleteAccessibleInterface(
        QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
    QAccessibleEvent born(widget, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&born);
    for (QWidget* child : children)
        if (!child->isWindow())
            renew(child);
}

void retellFocus(QWidget* window)
{
    // Queued, so that it comes after the menu bar's own events.
    QTimer::singleShot(0, window, [window] {
        QWidget* focus = QApplication::focusWidget();
        // By the time the queued call runs, the focus may be in another window or gone; the menu
        // bar itself is never announced again.
        if (QAccessible::isActive() && focus && focus->window() == window &&
            !qobject_cast<QMenuBar*>(focus)) {
            QAccessibleEvent event(focus, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    });
}

} // namespace screenreader
