// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1StringView>

// The program's identity, in one place: its name titles the message boxes and starts every line
// on standard error, and --version prints it with the version. The About box words its version
// its own way and adds the credit.
namespace appinfo {
inline constexpr QLatin1StringView name{"brellin"};
inline constexpr QLatin1StringView version{BRELLIN_VERSION};
inline constexpr QLatin1StringView mainCaption{"Brellin"};
// Where bug reports go; the Bugreport menu item shows it. A build setting.
inline constexpr QLatin1StringView bugAddress{BRELLIN_CONTACT};
inline constexpr QLatin1StringView credit{"from the Brellin project"};
} // namespace appinfo
