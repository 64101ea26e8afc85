// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/artwork.h"

#include <QWidget>

// The main window's client area: the background picture at its natural size in the top-left
// corner, the window face colour beyond it. Controls are placed on it at fixed positions.
class Board : public QWidget
{
    Q_OBJECT

public:
    explicit Board(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Artwork m_background{QStringLiteral(":/assets/background.jpg")};
};
