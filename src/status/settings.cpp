// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "status/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

namespace {

constexpr qint64 sizeCap = 1024 * 1024;

// Why the file cannot be read, or nothing where it can.
QString readProblem(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (info.isDir())
        return QStringLiteral("it is a folder, not a file");
    if (!info.isFile())
        return QStringLiteral("it is not a regular file");
    if (info.size() > sizeCap)
        return QStringLiteral("it is larger than 1 MB");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return {};
}

// Why the file could not be written: the folder it goes in, or the nearest one on the way that
// exists where the folder cannot be made, and then the file itself.
QString writeProblem(const QString& path)
{
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo::exists(folder))
        folder = QFileInfo(folder).absolutePath();
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("%1 is a file, not a folder").arg(QDir::toNativeSeparators(folder));
    QTemporaryFile probe(folder + QStringLiteral("/.brellin-XXXXXX"));
    if (!probe.open())
        return probe.errorString();
    QFile file(path);
    if (file.exists() && !file.open(QIODevice::ReadWrite))
        return file.errorString();
    return QStringLiteral("the file could not be written");
}

QString cannotRead(const QString& path, const QString& problem)
{
    return QStringLiteral("Brellin cannot read its settings from %1: %2. It starts with the "
                          "settings it comes with; what you choose now lasts until it ends.")
        .arg(QDir::toNativeSeparators(path), problem);
}

QString cannotKeep(const QString& path, const QString& problem)
{
    return QStringLiteral("Brellin cannot keep its settings in %1: %2. What you choose now "
                          "lasts until Brellin ends.")
        .arg(QDir::toNativeSeparators(path), problem);
}

} // namespace

Settings::Settings(QString path, QObject* parent) : QObject(parent), m_path(std::move(path))
{
    setObjectName(QStringLiteral("settings"));
}

Settings::~Settings() = default;

QString Settings::defaultPath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + QStringLiteral("/brellin/brellin.conf"));
}

void Settings::load()
{
    if (m_settings)
        return;
    if (const QString problem = readProblem(m_path); !problem.isEmpty()) {
        warn(cannotRead(m_path, problem));
        return;
    }
    m_settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
    // Every part read now: a file that is no settings file shows only as its parts are read,
    // and the toolkit would write over it with the first choice kept.
    m_settings->allKeys();
    if (m_settings->status() != QSettings::NoError) {
        const QString problem = m_settings->status() == QSettings::FormatError
                                    ? QStringLiteral("it holds something other than settings")
                                    : QStringLiteral("it could not be read");
        m_settings.reset();
        warn(cannotRead(m_path, problem));
        return;
    }
    m_readable = true;
}

QVariant Settings::value(const QString& key) const
{
    return m_settings ? m_settings->value(key) : QVariant();
}

void Settings::setValue(const QString& key, const QVariant& value)
{
    if (!m_readable || m_settings->value(key) == value)
        return;
    m_settings->setValue(key, value);
    m_settings->sync();
    switch (m_settings->status()) {
    case QSettings::NoError:
        return;
    case QSettings::FormatError:
        warn(cannotKeep(m_path, QStringLiteral("it has come to hold something other than "
                                               "settings")));
        return;
    case QSettings::AccessError:
        warn(cannotKeep(m_path, writeProblem(m_path)));
        return;
    }
}

void Settings::warn(const QString& message)
{
    if (m_warned)
        return;
    m_warned = true;
    Q_EMIT warning(message);
}
