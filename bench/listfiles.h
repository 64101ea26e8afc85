// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Word-list files for the benchmarks: made-up entries of roughly even length, CR LF line ends,
// always the same bytes for the same arguments.
namespace listfiles {

// Writes `lines` entries of about `lineLength` characters to `path`; returns false on failure.
bool write(const QString& path, int lines, int lineLength);

} // namespace listfiles
