// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>

// The program's identity, in one place. The name is the application's and organisation's name
// that Qt is given, titles every message box, and starts each line on standard error that tells
// of a word list, a save, a draft or an ignored argument; --version prints it with the version.
// The caption is the main window's title. The About box words its version its own way and adds
// the credit.
namespace appinfo {
inline constexpr QLatin1StringView name{"brellin"};
inline constexpr QLatin1StringView version{BRELLIN_VERSION};
inline constexpr QLatin1StringView mainCaption{"Brellin"};
// Where bug reports go; the Bugreport menu item shows it. A build setting.
inline constexpr QLatin1StringView bugAddress{BRELLIN_CONTACT};
inline constexpr QLatin1StringView credit{"from the Brellin project"};
} // namespace appinfo
