// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/kinds.h"

#include "suggest/listlookup.h"

#include <QCollator>

#include <algorithm>

namespace kinds {

QString everyKind()
{
    return QStringLiteral("Every kind");
}

bool isKindName(const QString& name)
{
    // A leading dot rules out ".", ".." and hidden folders. Slashes and NUL characters would let a
    // stored name reach outside one folder.
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') &&
           !name.contains(QChar(0));
}

QString shownName(const QString& kind)
{
    if (kind.isEmpty())
        return everyKind();
    // Hyphens and underscores part words, but for the prefixes that English writes with a hyphen.
    static const QStringList hyphened = {QStringLiteral("non"),  QStringLiteral("self"),
                                         QStringLiteral("anti"), QStringLiteral("ex"),
                                         QStringLiteral("post"), QStringLiteral("pre"),
                                         QStringLiteral("semi"), QStringLiteral("sci")};
    QString shown;
    QString word;
    for (const QChar c : kind) {
        if (c == u'-' || c == u'_') {
            // An underscore always becomes a space, and a hyphen survives only after a listed
            // prefix. For example, "sci-fi_stories" becomes "sci-", then "fi ", then "stories",
            // shown as "Sci-fi stories".
            const bool keep = c == u'-' && hyphened.contains(word, Qt::CaseInsensitive);
            shown += word + (keep ? u'-' : u' ');
            word.clear();
        } else {
            word += c;
        }
    }
    // simplified() trims the ends and collapses repeated spaces, so leading, trailing or doubled
    // separators leave no stray spaces.
    shown = QString(shown + word).simplified();
    if (!shown.isEmpty())
        shown[0] = shown[0].toUpper();
    // A name made only of separators, such as "_-_", shows as the folder name itself.
    return shown.isEmpty() ? kind : shown;
}

QStringList found()
{
    QStringList kinds = listlookup::kindFolders();
    kinds.removeIf([](const QString& kind) { return !isKindName(kind); });
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The sort compares shown names without regard to case, so the order matches what the dialog
    // lists.
    std::sort(kinds.begin(), kinds.end(), [&collator](const QString& a, const QString& b) {
        return collator.compare(shownName(a), shownName(b)) < 0;
    });
    return kinds;
}

} // namespace kinds
