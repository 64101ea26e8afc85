// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --version and --help answer without a display. Every other
// argument is the toolkit's or ignored; tests/e2e/arguments.sh starts the program with those.
#include "app/commandtable.h"
#include "app/keylist.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

class tst_CommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
};

void tst_CommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output"); // what standard output starts with

    const QString usage = QStringLiteral("Usage: brellin [--help | --version]\n");
    const QString version = QStringLiteral("brellin " BRELLIN_VERSION "\n");
    QTest::newRow("--version prints the name and version")
        << QStringList{QStringLiteral("--version")} << version;
    QTest::newRow("--help prints the usage") << QStringList{QStringLiteral("--help")} << usage;
    QTest::newRow("-h prints the usage too") << QStringList{QStringLiteral("-h")} << usage;
    QTest::newRow("--version among other arguments still answers")
        << QStringList{QStringLiteral("notes.txt"), QStringLiteral("--version")} << version;
}

void tst_CommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);

    // No display and no platform: were the window toolkit started, it would fail, so a clean
    // answer shows that the arguments are dealt with before it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1StringView(name));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("/home/writer/.data"));
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/opt/share:/usr/share/"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(BRELLIN_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);

    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitCode(), 0);
    QVERIFY2(out.startsWith(output), qPrintable(out));
    QVERIFY2(err.isEmpty(), qPrintable(err));
    // The help names the folders the lists are looked for in, in the order they are looked in.
    // Every key of the main window is named, as the command table lists them.
    if (output.startsWith(QLatin1StringView("Usage")))
        QVERIFY2(out.contains(keylist::text(mainWindowCommands())), qPrintable(out));
    // Last comes the folder of lists beside the program's own bin folder.
    const QString own = QDir::cleanPath(QFileInfo(QStringLiteral(BRELLIN_EXECUTABLE)).path() +
                                        QStringLiteral("/../share/brellin"));
    if (output.startsWith(QLatin1StringView("Usage")))
        QVERIFY2(out.contains(QStringLiteral("  the folder Brellin is started in\n"
                                             "  /home/writer/.data/brellin\n"
                                             "  /opt/share/brellin\n"
                                             "  /usr/share/brellin\n"
                                             "  %1\n")
                                  .arg(own)),
                 qPrintable(out));
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
