// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/artwork.h"
#include "common/clicktracker.h"

#include <QWidget>

// A picture used as a button: it shows its picture, stretched to the control or at its natural
// size, takes no focus, and emits clicked() when the mouse is pressed and released on it. Screen
// readers see it as a button with its accessible name and a press action.
class PictureButton : public QWidget
{
    Q_OBJECT

public:
    // The picture is decoded on first paint, so creating the window costs no decoding.
    PictureButton(const QString& resource, bool stretch, QWidget* parent = nullptr);

    const QString& resource() const { return m_artwork.resource(); }
    // The picture as drawn, at the screen's pixel density.
    const QPixmap& pixmap() { return m_artwork.pixmap(devicePixelRatioF()); }
    // What a click with the mouse does; assistive technology presses the picture this way.
    void click();

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Artwork m_artwork;
    bool m_stretch;
    ClickTracker m_click;
};
