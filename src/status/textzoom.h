// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QPlainTextEdit;
class Settings;

// The typing box's text size, from 8 to 72 points; the box itself keeps its place and size.
// Bigger and smaller go a step along the sizes of a word processor's list. Ctrl and the mouse
// wheel over the box do the same. The size is kept in the settings for the next start.
class TextZoom : public QObject
{
    Q_OBJECT

public:
    static constexpr qreal smallest = 8;
    static constexpr qreal largest = 72;
    static constexpr qreal standard = 12;

    TextZoom(QPlainTextEdit* box, Settings* settings);

    // Takes the size kept in the settings, once they are read.
    void restore();

    qreal size() const;
    void bigger();
    void smaller();
    void toStandard();

    // What a screen reader hears after a change: "Text size 14 points".
    QString said() const;

Q_SIGNALS:
    void sizeChanged(qreal points);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Changes the size and keeps it for the next start.
    void setSize(qreal points);
    void apply(qreal points);

    QPlainTextEdit* m_box;
    Settings* m_settings;
    int m_wheel = 0; // wheel turned, in eighths of a degree, not yet a whole step
};
