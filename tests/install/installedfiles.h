// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>

// What an install puts down, relative to its prefix: the rows of a _data() table with one
// column, "path".
inline void addInstalledFileRows()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("the program") << QStringLiteral("bin/brellin");
    QTest::newRow("the first words list") << QStringLiteral("share/brellin/firstwords.txt");
    QTest::newRow("the other words list") << QStringLiteral("share/brellin/otherwords.txt");
    QTest::newRow("the subjects list") << QStringLiteral("share/brellin/suggestions.txt");
    QTest::newRow("the desktop entry")
        << QStringLiteral("share/applications/org.brellin.Brellin.desktop");
    QTest::newRow("the AppStream metadata")
        << QStringLiteral("share/metainfo/org.brellin.Brellin.metainfo.xml");
    QTest::newRow("the manual page") << QStringLiteral("share/man/man1/brellin.1.gz");
    QTest::newRow("the copyright file") << QStringLiteral("share/doc/brellin/copyright");
    QTest::newRow("the change log") << QStringLiteral("share/doc/brellin/changelog.gz");
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("the %dx%d icon", size, size)
            << QStringLiteral("share/icons/hicolor/%1x%1/apps/org.brellin.Brellin.png").arg(size);
}

// The keys of a desktop entry's [Desktop Entry] group.
inline QMap<QString, QString> readDesktopEntry(const QString& path)
{
    QMap<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            inGroup = line == QLatin1StringView("[Desktop Entry]");
        else if (inGroup && !line.startsWith(u'#') && line.contains(u'='))
            keys.insert(line.section(u'=', 0, 0).trimmed(), line.section(u'=', 1).trimmed());
    }
    return keys;
}

struct ToolRun
{
    bool finished = false;
    int exitCode = -1;
    QString output;
    QString errors;
};

// Runs a tool to its end; finished is false when it could not start or did not end in time.
inline ToolRun runTool(const QString& program, const QStringList& arguments,
                       const QString& workingDirectory = QString())
{
    QProcess process;
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    ToolRun run;
    run.finished = process.waitForFinished(180000) && process.exitStatus() == QProcess::NormalExit;
    if (!run.finished)
        process.kill();
    run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Skips the test where a tool that CI installs is missing on this machine.
#define REQUIRE_TOOL(name)                                                                         \
    do {                                                                                           \
        if (QStandardPaths::findExecutable(QStringLiteral(name)).isEmpty())                        \
            QSKIP(name " is not installed (make test-deps installs it)");                          \
    } while (false)
