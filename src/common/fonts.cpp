// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace fonts {
namespace {

// MS Sans Serif where the system has it; otherwise Liberation Sans, which has the metrics of the
// sans-serif that Windows puts in its place. Chosen by name, so that fontconfig's own
// substitution for a missing family cannot slip in a wider face.
QString family()
{
    static const QString chosen = [] {
        const QStringList wanted = QStringList()
                                   << QStringLiteral("MS Sans Serif")
                                   << QStringLiteral("Liberation Sans") << QStringLiteral("Arial");
        const QStringList installed = QFontDatabase::families();
        for (const QString& name : wanted)
            if (installed.contains(name, Qt::CaseInsensitive))
                return name;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return chosen;
}

} // namespace

QFont uiFont(qreal pointSize, bool bold)
{
    QFont font(family());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace fonts
