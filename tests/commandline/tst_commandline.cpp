// The program's command line: --version and --help answer without a display, and anything else
// is refused with a message that names it.
#include <QProcess>
#include <QtTest>

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
};

void TestCommandLine::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("output"); // what standard output starts with
    QTest::addColumn<QString>("error");  // what standard error holds; empty: nothing at all

    const QString usage = QStringLiteral("Usage: brellin [--help | --version]\n");
    QTest::newRow("--version prints the name and version")
        << QStringList{QStringLiteral("--version")} << true
        << QStringLiteral("brellin " BRELLIN_VERSION "\n") << QString();
    QTest::newRow("--help prints the usage")
        << QStringList{QStringLiteral("--help")} << true << usage << QString();
    QTest::newRow("-h prints the usage too")
        << QStringList{QStringLiteral("-h")} << true << usage << QString();
    QTest::newRow("an unknown option is refused by name")
        << QStringList{QStringLiteral("--verbose")} << false << QString()
        << QStringLiteral("unexpected argument '--verbose'");
    QTest::newRow("a file name is refused")
        << QStringList{QStringLiteral("story.txt")} << false << QString()
        << QStringLiteral("unexpected argument 'story.txt'");
    QTest::newRow("an argument after --version is refused")
        << QStringList{QStringLiteral("--version"), QStringLiteral("--help")} << false << QString()
        << QStringLiteral("unexpected argument '--help'");
    QTest::newRow("a toolkit option is refused like any other")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen")} << false
        << QString() << QStringLiteral("unexpected argument '-platform'");
    QTest::newRow("an empty argument is refused")
        << QStringList{QString()} << false << QString() << QStringLiteral("unexpected argument ''");
}

void TestCommandLine::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, succeeds);
    QFETCH(QString, output);
    QFETCH(QString, error);

    // No display and no platform: were the window toolkit started, it would fail, so a clean
    // answer shows that the arguments are dealt with before it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1StringView(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(BRELLIN_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);

    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    const QString err = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitCode() == 0, succeeds);
    QVERIFY2(output.isEmpty() ? out.isEmpty() : out.startsWith(output), qPrintable(out));
    if (error.isEmpty()) {
        QVERIFY2(err.isEmpty(), qPrintable(err));
    } else {
        QVERIFY2(err.contains(error), qPrintable(err));
        QVERIFY2(err.contains(QLatin1StringView("brellin --help")), qPrintable(err));
    }
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
