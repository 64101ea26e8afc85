// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/artwork.h"
#include "common/clicktracker.h"
#include "common/form.h"

#include <QWidget>

class QLabel;

// The splash window: the artwork and "FREEWARE" on a small window without a title bar. A click
// anywhere on it or a character key hands over to the main window, which listens for
// dismissed().
class frmSplash : public QWidget, public Form
{
    Q_OBJECT

public:
    explicit frmSplash(QWidget* parent = nullptr);

    void Form_Load() override;
    void Form_Click();
    void lblLicenseTo_Click();
    void Form_KeyPress(int KeyAscii);

    // Lets the window system map and paint the splash before the caller goes on with slow work.
    void waitUntilPainted();

Q_SIGNALS:
    // The splash has closed: the main window comes up now.
    void dismissed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void dismiss();

    QLabel* lblLicenseTo = nullptr;
    Artwork m_picture{QStringLiteral(":/assets/splash.jpg")};
    ClickTracker m_click;
    ClickTracker m_labelClick;
    bool m_painted = false;
    bool m_dismissing = false;
};
