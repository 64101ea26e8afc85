#pragma once

#include <QPixmap>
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

    QString resource() const { return m_resource; }
    bool isStretched() const { return m_stretch; }
    // The picture as drawn, at the screen's pixel density.
    const QPixmap& pixmap();
    // What a click with the mouse does; assistive technology presses the picture this way.
    void click();

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_resource;
    bool m_stretch;
    bool m_pressed = false;
    QPixmap m_pixmap;
    qreal m_pixmapRatio = 0;
};

// Loads a picture of the artwork, the double-size one where the pixel density calls for it, with
// its device pixel ratio set so that it keeps its logical size.
QPixmap loadArtwork(const QString& resource, qreal devicePixelRatio);
