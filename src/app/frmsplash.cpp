// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmsplash.h"

#include "common/fonts.h"
#include "common/windowslot.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

namespace {
const QColor paleYellow(255, 255, 192);
}

frmSplash::frmSplash(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSplash"));
    // No title bar and no frame; the size and place are fixed.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QString());
    // The window shows no title; a screen reader says these as it appears, so that a blind user
    // knows a key is awaited.
    setAccessibleName(QStringLiteral("Brellin"));
    setAccessibleDescription(QStringLiteral("Press Enter or click to begin"));
    setFixedSize(367, 357);
    move(40, 77);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);

    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, paleYellow);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    lblLicenseTo = new QLabel(this);
    lblLicenseTo->setObjectName(QStringLiteral("lblLicenseTo"));
    lblLicenseTo->setGeometry(136, 304, 193, 41);
    lblLicenseTo->setFont(fonts::uiFont(8.25, false));
    lblLicenseTo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblLicenseTo->setAutoFillBackground(true);
    lblLicenseTo->setFocusPolicy(Qt::NoFocus);
    lblLicenseTo->installEventFilter(this);
}

void frmSplash::Form_Load()
{
    lblLicenseTo->setText(QStringLiteral("FREEWARE"));
}

void frmSplash::waitUntilPainted()
{
    // Sleeps in the event loop until the window system exposes the splash, which paints it.
    // Bounded, so that a window system that never reports the window exposed cannot hold up the
    // start: the timer wakes the wait at the bound. Input waits until the load is done.
    QDeadlineTimer deadline(500);
    QTimer bound;
    bound.setSingleShot(true);
    bound.start(500);
    while (!(windowHandle() && windowHandle()->isExposed()) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    // The exposure has painted it; where none came, paint all the same.
    if (!m_painted)
        repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmSplash::paintEvent(QPaintEvent* event)
{
    m_painted = true;
    QPainter painter(this);
    m_picture.paintAtNaturalSize(painter, event->region(), paleYellow, devicePixelRatioF());
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblLicenseTo) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_labelClick.press(static_cast<QMouseEvent*>(event));
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            if (m_labelClick.release(static_cast<QMouseEvent*>(event), lblLicenseTo->rect()))
                lblLicenseTo_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmSplash::mousePressEvent(QMouseEvent* event)
{
    m_click.press(event);
}

void frmSplash::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_click.release(event, rect()))
        Form_Click();
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // Only keys that give a character dismiss the splash; arrows, function keys and modifiers
    // alone do not.
    const QString text = event->text();
    if (text.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    Form_KeyPress(text.at(0).unicode());
}

void frmSplash::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Closed some other way (a close keystroke of the window system): hand over all the same,
    // so that the program never runs on with no window to show for it.
    if (!m_dismissing)
        dismiss();
}

void frmSplash::Form_Click()
{
    dismiss();
}

void frmSplash::lblLicenseTo_Click()
{
    dismiss();
}

void frmSplash::Form_KeyPress(int KeyAscii)
{
    Q_UNUSED(KeyAscii);
    dismiss();
}

void frmSplash::dismiss()
{
    if (m_dismissing)
        return;
    m_dismissing = true;
    close();
    markUnloaded();

    Q_EMIT dismissed();

    if (WindowSlot<frmSplash>::peek() == this)
        WindowSlot<frmSplash>::release();
}
