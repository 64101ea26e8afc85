// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

#include <span>

// The main window's controls as data: one row a control, in stacking order. Text boxes lie above
// pictures and labels; among pictures and labels, and among text boxes, an earlier row lies above
// a later one. Geometry is in pixels of the window's client area.
enum class ControlKind { SingleLine, MultiLine, MultiLineScrolled, Label, Picture };

struct ControlRow
{
    const char* name;
    ControlKind kind;
    QRect rect;
    qreal pointSize = 0; // text boxes and labels
    bool bold = false;
    int tabIndex = -1;
    const char* text = nullptr;    // labels
    const char* picture = nullptr; // pictures: resource path
    bool stretch = false;          // pictures: drawn stretched to the control
    const char* toolTip = nullptr; // pictures
    const char* accessibleName = nullptr;
};

std::span<const ControlRow> mainWindowControls();

// Makes the controls of the table on the board, in stacking order, with their names, places,
// fonts and tab order.
void buildControls(QWidget* board);
