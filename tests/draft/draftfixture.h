// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextCursor>

// A home of the test's own: the state and config folders point into a temporary folder, so that
// no draft reaches the real home and none found there leaks in.
class OwnHome
{
public:
    OwnHome()
    {
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("state"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    }

    // The folder the drafts go to in a test; made by the keeper itself.
    QString drafts() const { return m_dir.filePath(QStringLiteral("state/brellin")); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// The drafts' contents, oldest name first; lock files are left out.
inline QList<QByteArray> draftsIn(const QString& folder)
{
    QList<QByteArray> found;
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("draft-*.txt")}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        found << readAll(QDir(folder).filePath(name));
    return found;
}

// Typing at the end of the box, as a person at the keyboard would.
inline void type(QPlainTextEdit& box, const QString& text)
{
    box.moveCursor(QTextCursor::End);
    box.insertPlainText(text);
}

// ERASE as the writing pad does it: one step of the box's undo.
inline void erase(QPlainTextEdit& box)
{
    QTextCursor cursor(box.document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
}
