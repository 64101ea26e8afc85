// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keylist.h"

#include <algorithm>

namespace keylist {

// Splits the command's keys on "; ", dropping empty pieces, then adds Alt plus the uppercased
// letter after the first '&' of the menu caption.
QStringList keys(const Command& command)
{
    QStringList keys =
        QString::fromLatin1(command.keys).split(QStringLiteral("; "), Qt::SkipEmptyParts);
    if (command.menuCaption) {
        const QString caption = QString::fromUtf8(command.menuCaption);
        const qsizetype mark = caption.indexOf(u'&');
        // A caption such as "&Help" gives "Alt+H"; a '&' as the caption's last character has no
        // letter after it and adds nothing.
        if (mark >= 0 && mark + 1 < caption.size())
            keys << QStringLiteral("Alt+") + caption.at(mark + 1).toUpper();
    }
    return keys;
}

QString words(const Command& command)
{
    QString words = QString::fromUtf8(command.words);
    // The extra words are optional and are joined on with "; ".
    if (command.more)
        words += QStringLiteral("; ") + QString::fromUtf8(command.more);
    return words;
}

QString text(std::span<const Command> commands)
{
    // The first pass finds the widest joined key list, so that every command's words start in the
    // same column.
    qsizetype column = 0;
    for (const Command& command : commands)
        column = std::max(column, keys(command).join(QStringLiteral(", ")).size());
    // That column is two leading spaces, the key column, then two spaces of gap: a widest key list
    // of 10 characters gives an indent of 14.
    const qsizetype indent = 2 + column + 2;
    QString text;
    for (const Command& command : commands) {
        QString line = QStringLiteral("  ") +
                       keys(command).join(QStringLiteral(", ")).leftJustified(column + 2);
        qsizetype length = line.size();
        for (const QString& word : words(command).split(u' ')) {
            // Each line starts with length equal to the indent, so the first word always stays on
            // the key line; later words wrap once the line would pass 79 characters, as a word of
            // 5 at length 75 does (75+1+5 = 81).
            if (length > indent && length + 1 + word.size() > 79) {
                line += u'\n' + QString(indent, u' ');
                length = indent;
            } else if (length > indent) {
                line += u' ';
                ++length;
            }
            line += word;
            length += word.size();
        }
        text += line + u'\n';
    }
    return text;
}

namespace {

// Roff takes a backslash as an escape, and a hyphen as a hyphen where a key means the minus.
QString roffText(QString text)
{
    // Each backslash becomes \e so that roff prints it rather than reading an escape.
    return text.replace(u'\\', QStringLiteral("\\e"));
}

QString roffKeys(const QString& keys)
{
    // Backslashes are handled first; the "\e" they become holds no hyphen, so only the keys' own
    // hyphens become \-.
    return roffText(keys).replace(u'-', QStringLiteral("\\-"));
}

} // namespace

QString roff(std::span<const Command> commands)
{
    QString roff;
    for (const Command& command : commands)
        roff +=
            QStringLiteral(".TP\n.B \"%1\"\n%2.\n")
                .arg(roffKeys(keys(command).join(QStringLiteral(", "))), roffText(words(command)));
    return roff;
}

QString markdown(std::span<const Command> commands)
{
    QString table = QStringLiteral("| keys | command |\n|---|---|\n");
    for (const Command& command : commands)
        table += QStringLiteral("| %1 | %2 |\n")
                     .arg(keys(command).join(QStringLiteral(", ")),
                          words(command).replace(u'|', QStringLiteral("\\|")));
    return table;
}

} // namespace keylist
