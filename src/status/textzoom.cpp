// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "status/textzoom.h"

#include "common/errorline.h"
#include "status/settings.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QWheelEvent>

#include <algorithm>
#include <array>

namespace {

const QString sizeKey = QStringLiteral("writing/textSize");

// The steps: a point at a time where it shows, wider ones where it hardly does.
constexpr std::array<qreal, 20> steps = {8,  9,  10, 11, 12, 14, 16, 18, 20, 22,
                                         24, 26, 28, 32, 36, 40, 48, 56, 64, 72};

// A standard wheel notch.
constexpr int notch = 120;

} // namespace

TextZoom::TextZoom(QPlainTextEdit* box, Settings* settings)
    : QObject(box), m_box(box), m_settings(settings)
{
    setObjectName(QStringLiteral("zoom"));
    // Wheel events reach the box's viewport rather than the box itself, so the filter has to sit
    // on the viewport.
    box->viewport()->installEventFilter(this);
}

void TextZoom::restore()
{
    const QVariant kept = m_settings->value(sizeKey);
    if (!kept.isValid())
        return;
    bool number = false;
    const qreal points = kept.toString().toDouble(&number);
    // An unreadable or out-of-range value is reported, naming the settings file, and nothing is
    // applied, so the box keeps its current font.
    if (!number || points < smallest || points > largest) {
        printErrorLine(QStringLiteral("ignoring the text size '%1' in %2: it is not a number of "
                                      "points from %3 to %4")
                           .arg(kept.toString(), QDir::toNativeSeparators(m_settings->path()))
                           .arg(smallest)
                           .arg(largest));
        return;
    }
    apply(points);
}

qreal TextZoom::size() const
{
    return m_box->font().pointSizeF();
}

void TextZoom::bigger()
{
    // upper_bound finds the first step strictly above the current size: 12 goes to 14, and 13 also
    // goes to 14. Past the last step, the size stays at the largest.
    const auto next = std::upper_bound(steps.begin(), steps.end(), size());
    setSize(next == steps.end() ? largest : *next);
}

void TextZoom::smaller()
{
    // lower_bound finds the first step not below the current size, and the step before it is the
    // next smaller one: 13 gives 14, so 12 is chosen; 12 gives 12, so 11 is chosen.
    const auto next = std::lower_bound(steps.begin(), steps.end(), size());
    setSize(next == steps.begin() ? smallest : *(next - 1));
}

void TextZoom::toStandard()
{
    setSize(standard);
}

QString TextZoom::said() const
{
    const qreal points = size();
    QString words = QStringLiteral("Text size %1 points").arg(points);
    if (points >= largest)
        words += QStringLiteral(", the largest");
    else if (points <= smallest)
        words += QStringLiteral(", the smallest");
    return words;
}

void TextZoom::setSize(qreal points)
{
    apply(std::clamp(points, smallest, largest));
    // The stored value is the font's size after apply, not the requested one.
    m_settings->setValue(sizeKey, size());
}

void TextZoom::apply(qreal points)
{
    // The signal is emitted even when the size is unchanged, so a step at either end still reports
    // the size.
    if (points != size()) {
        QFont font = m_box->font();
        font.setPointSizeF(points);
        m_box->setFont(font);
    }
    Q_EMIT sizeChanged(points);
}

bool TextZoom::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier)) {
        // Without Ctrl, any partial turn collected so far is dropped and the wheel scrolls the box
        // as usual.
        m_wheel = 0;
        return false;
    }
    // A touchpad sends a notch in many small parts: a step for each whole notch.
    m_wheel += wheel->angleDelta().y();
    // For example, three touchpad parts of 50 add up to 150, which makes one step bigger and keeps
    // 30 for the next event.
    for (; m_wheel >= notch; m_wheel -= notch)
        bigger();
    for (; m_wheel <= -notch; m_wheel += notch)
        smaller();
    return true;
}
