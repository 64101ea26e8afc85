// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The menu bar as the program's style draws it, but Alt pressed and released alone does not move
// the keyboard into it; the access keys Alt+H, Alt+B and Alt+A work as before. With a screen
// reader running, the toolkit hands the Alt of Alt+B on to the menu bar after the command has
// run, as if Alt had been tapped alone, and the next keys typed went to the menu bar instead of
// the writing.
class MenuBarStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
