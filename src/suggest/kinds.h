// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The kinds of writing that first words and subjects can be drawn from: each folder kinds/<kind>/
// in the folders the lists are looked for in, the user's own among them.
namespace kinds {

// What the choice of no one kind is called.
QString everyKind();

// Whether a name can be a kind's: one folder's name, not hidden, nothing that leads elsewhere
// ("..", a slash). A name kept in the settings is checked before it becomes a path.
bool isKindName(const QString& name);

// The name a person reads: "science-fiction" is "Science fiction", "non-fiction" "Non-fiction";
// empty is every kind.
QString shownName(const QString& kind);

// The kinds found, by folder name, in the order of their shown names.
QStringList found();

} // namespace kinds
