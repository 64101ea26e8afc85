// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/picturebutton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace {

// Without this a picture button reads as a nameless pane: it gets the button role, so a screen
// reader says "button", and a press action, so it can be worked without the mouse.
class PictureButtonAccessible : public QAccessibleWidget
{
public:
    explicit PictureButtonAccessible(PictureButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // The command runs from the event loop, as a push button's does: the client waits for the
    // answer to its Press, and a command that opens a modal dialog (SAVE TO FILE) would keep it
    // waiting until the dialog closed.
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && widget()->isEnabled())
            QMetaObject::invokeMethod(static_cast<PictureButton*>(widget()), &PictureButton::click,
                                      Qt::QueuedConnection);
    }
};

QAccessibleInterface* pictureButtonAccessible(const QString&, QObject* object)
{
    auto* button = qobject_cast<PictureButton*>(object);
    return button ? new PictureButtonAccessible(button) : nullptr;
}

} // namespace

PictureButton::PictureButton(const QString& resource, bool stretch, QWidget* parent)
    : QWidget(parent), m_artwork(resource), m_stretch(stretch)
{
    [[maybe_unused]] static const bool accessible = [] {
        QAccessible::installFactory(pictureButtonAccessible);
        return true;
    }();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, stretch);
}

void PictureButton::click()
{
    Q_EMIT clicked();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_stretch)
        painter.drawPixmap(rect(), pixmap());
    else
        painter.drawPixmap(0, 0, pixmap());
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    m_click.press(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_click.release(event, rect()))
        Q_EMIT clicked();
}
