/*
 * Draws a picture resource as a clickable control. pixmap() loads the picture lazily and reloads
 * it whenever the widget's device pixel ratio changes. paintEvent draws it stretched over the
 * widget or at its top-left corner. A left press followed by a left release inside the widget
 * emits clicked().
 */
#include "app/picturebutton.h"

#include <QMouseEvent>
#include <QPainter>

QPixmap loadArtwork(const QString& resource, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        QString large = resource;
        large.insert(large.lastIndexOf(u'.'), QStringLiteral("@2x"));
        QPixmap pixmap(large);
        if (!pixmap.isNull()) {
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    return QPixmap(resource);
}

PictureButton::PictureButton(const QString& resource, bool stretch, QWidget* parent)
    : QWidget(parent), m_resource(resource), m_stretch(stretch)
{
    setFocusPolicy(Qt::NoFocus);
    // Only a stretched picture covers the whole widget, so only then may painting skip the
    // background.
    setAttribute(Qt::WA_OpaquePaintEvent, stretch);
}

const QPixmap& PictureButton::pixmap()
{
    const qreal ratio = devicePixelRatioF();
    if (m_pixmap.isNull() || m_pixmapRatio != ratio) {
        m_pixmap = loadArtwork(m_resource, ratio);
        m_pixmapRatio = ratio;
    }
    return m_pixmap;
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
    m_pressed = event->button() == Qt::LeftButton;
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = m_pressed;
    m_pressed = false;
    // The pressed flag is cleared on every release, so only a left press followed by a left
    // release inside the widget emits.
    if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
