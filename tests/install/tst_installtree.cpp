// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// An install into a fresh prefix, as `cmake --install` makes it: every file in its place, a
// desktop entry that starts the program beside its word lists, and metadata that the
// desktop's own validators accept.
#include "app/appinfo.h"
#include "installedfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <QtTest>

class TestInstallTree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void holdsEveryFile_data();
    void holdsEveryFile();
    void iconsHaveTheSizeTheirFolderNames();
    void desktopEntryStartsTheInstalledProgram();
    void metadataLaunchesTheDesktopEntry();
    void validatorsAcceptTheDesktopFiles();
    void manualPageFormatsCleanly();

private:
    QString installed(const QString& path) const { return m_prefix.filePath(path); }

    QTemporaryDir m_prefix;
};

void TestInstallTree::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    const ToolRun run = runTool(QStringLiteral(CMAKE_COMMAND_PATH),
                                {QStringLiteral("--install"), QStringLiteral(BRELLIN_BUILD_DIR),
                                 QStringLiteral("--prefix"), m_prefix.path()});
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output + run.errors));
}

void TestInstallTree::holdsEveryFile_data()
{
    addInstalledFileRows();
}

void TestInstallTree::holdsEveryFile()
{
    QFETCH(QString, path);
    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile(), qPrintable(path));
    QVERIFY(file.size() > 0);
    QCOMPARE(file.isExecutable(), path.startsWith(QLatin1StringView("bin/")));
}

void TestInstallTree::iconsHaveTheSizeTheirFolderNames()
{
    const QString iconName =
        readDesktopEntry(
            installed(QStringLiteral("share/applications/org.brellin.Brellin.desktop")))
            .value(QStringLiteral("Icon"));
    QCOMPARE(iconName, QStringLiteral("org.brellin.Brellin"));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage icon(installed(
            QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(iconName)));
        QCOMPARE(icon.size(), QSize(size, size));
    }
}

void TestInstallTree::desktopEntryStartsTheInstalledProgram()
{
    const auto entry = readDesktopEntry(
        installed(QStringLiteral("share/applications/org.brellin.Brellin.desktop")));
    // Started where the desktop starts it, the user's home folder: the program finds the lists
    // in the data folder, and the save dialog opens where the user may write.
    QVERIFY(!entry.contains(QStringLiteral("Path")));
    const QString folder = installed(QStringLiteral("share/brellin"));
    for (const char* name : {"firstwords.txt", "otherwords.txt", "suggestions.txt"}) {
        QFile shipped(QStringLiteral(BRELLIN_SOURCE_DIR "/data/") + QLatin1StringView(name));
        QFile found(QDir(folder).filePath(QLatin1StringView(name)));
        QVERIFY2(shipped.open(QIODevice::ReadOnly) && found.open(QIODevice::ReadOnly), name);
        QVERIFY2(found.readAll() == shipped.readAll(), name);
    }

    const QString command = entry.value(QStringLiteral("Exec"));
    QCOMPARE(command, installed(QStringLiteral("bin/brellin")));
    const ToolRun run = runTool(command, {QStringLiteral("--version")}, folder);
    QVERIFY(run.finished);
    QCOMPARE(run.output, QStringLiteral("brellin " BRELLIN_VERSION "\n"));
}

void TestInstallTree::metadataLaunchesTheDesktopEntry()
{
    QFile file(installed(QStringLiteral("share/metainfo/org.brellin.Brellin.metainfo.xml")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString id, launchable, release;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1StringView("id"))
            id = xml.readElementText();
        else if (xml.name() == QLatin1StringView("launchable"))
            launchable = xml.readElementText();
        else if (xml.name() == QLatin1StringView("release") && release.isEmpty())
            release = xml.attributes().value(QLatin1StringView("version")).toString();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(id, QStringLiteral("org.brellin.Brellin"));
    QCOMPARE(launchable, id + QStringLiteral(".desktop"));
    QVERIFY(QFile::exists(installed(QStringLiteral("share/applications/") + launchable)));
    QCOMPARE(release, QStringLiteral(BRELLIN_VERSION));
}

void TestInstallTree::validatorsAcceptTheDesktopFiles()
{
    REQUIRE_TOOL("desktop-file-validate");
    REQUIRE_TOOL("appstreamcli");
    const ToolRun desktop =
        runTool(QStringLiteral("desktop-file-validate"),
                {installed(QStringLiteral("share/applications/org.brellin.Brellin.desktop"))});
    QVERIFY(desktop.finished);
    // Hints are advice; errors and warnings are not.
    QVERIFY2(desktop.exitCode == 0 && !desktop.output.contains(QLatin1StringView("error:")) &&
                 !desktop.output.contains(QLatin1StringView("warning:")),
             qPrintable(desktop.output + desktop.errors));

    const ToolRun metadata =
        runTool(QStringLiteral("appstreamcli"),
                {QStringLiteral("validate"), QStringLiteral("--no-net"),
                 installed(QStringLiteral("share/metainfo/org.brellin.Brellin.metainfo.xml"))});
    QVERIFY(metadata.finished);
    QVERIFY2(metadata.exitCode == 0, qPrintable(metadata.output + metadata.errors));
}

void TestInstallTree::manualPageFormatsCleanly()
{
    REQUIRE_TOOL("groff");
    REQUIRE_TOOL("gzip");
    const ToolRun unpacked =
        runTool(QStringLiteral("gzip"),
                {QStringLiteral("-dc"), installed(QStringLiteral("share/man/man1/brellin.1.gz"))});
    QVERIFY2(unpacked.finished && unpacked.exitCode == 0, qPrintable(unpacked.errors));
    QTemporaryFile page;
    QVERIFY(page.open());
    page.write(unpacked.output.toUtf8());
    page.flush();
    const ToolRun run = runTool(QStringLiteral("groff"),
                                {QStringLiteral("-man"), QStringLiteral("-Tutf8"),
                                 QStringLiteral("-ww"), QStringLiteral("-z"), page.fileName()});
    QVERIFY(run.finished);
    QVERIFY2(run.exitCode == 0 && run.errors.isEmpty(), qPrintable(run.errors));

    // It tells where the shipped lists went, which version it is, and where bugs go.
    QVERIFY(unpacked.output.contains(installed(QStringLiteral("share/brellin"))));
    QVERIFY(unpacked.output.contains(
        QStringLiteral("\n.TH BRELLIN 1 \"2026-12-13\" \"brellin " BRELLIN_VERSION "\"")));
    QVERIFY(unpacked.output.contains(
        QString(appinfo::bugAddress).replace(u'-', QStringLiteral("\\-"))));
}

QTEST_GUILESS_MAIN(TestInstallTree)
#include "tst_installtree.moc"
