// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

// The choices a writer expects to find again at the next start, such as the text size, kept in
// one file. A file that cannot be read or written costs the choices, never the start: one
// warning a run at most, and the program goes on with what it has.
class Settings : public QObject
{
    Q_OBJECT

public:
    explicit Settings(QString path, QObject* parent = nullptr);
    ~Settings() override;

    // $XDG_CONFIG_HOME/brellin/brellin.conf, or ~/.config/brellin/brellin.conf where that is unset
    // or not absolute.
    static QString defaultPath();
    QString path() const { return m_path; }

    // Reads the file, once, after the splash has handed over: nothing is read before. A file
    // that is not a regular file or is over 1 MB is never opened, so that a pipe or a device in
    // its place cannot hold up the start.
    void load();
    // A kept choice, or an invalid value where none is kept or the file was not read.
    QVariant value(const QString& key) const;
    // Keeps a choice at once. After a file that could not be read nothing is written, so that
    // choices it may still hold are not written over.
    void setValue(const QString& key, const QVariant& value);

Q_SIGNALS:
    // Once a run at most: a sentence that names the file and the system's reason.
    void warning(const QString& message);

private:
    void warn(const QString& message);

    QString m_path;
    std::unique_ptr<QSettings> m_settings;
    bool m_readable = false;
    bool m_warned = false;
};
