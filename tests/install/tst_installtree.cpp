// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// An install into a fresh prefix, as `cmake --install` makes it: every file in its place, a
// desktop entry that starts the program beside its word lists, and metadata that the
// desktop's own validators accept.
#include "app/commandtable.h"
#include "app/keylist.h"
#include "common/appinfo.h"
#include "installedfiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <QtTest>

// initTestCase installs the build once into m_prefix, and every later slot inspects that one tree.
// Because the slots read the same files, a slot that moves a file must put it back before it ends.
// The temporary folder is removed with the test object.
class tst_InstallTree : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void holdsEveryFile_data();
    void holdsEveryFile();
    void iconsHaveTheSizeTheirFolderNames();
    void desktopEntryStartsTheInstalledProgram();
    void installedProgramFindsItsOwnLists();
    void everyKindIsInstalledWithBothLists();
    void metadataLaunchesTheDesktopEntry();
    void validatorsAcceptTheDesktopFiles();
    void manualPageFormatsCleanly();

private:
    // Maps a prefix-relative path such as "bin/brellin" to its absolute place inside the temporary
    // prefix.
    QString installed(const QString& path) const { return m_prefix.filePath(path); }

    QTemporaryDir m_prefix;
};

void tst_InstallTree::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    // cmake --install with --prefix pointing into the temporary folder, so the install touches
    // nothing else. Both paths come in as macros from the build.
    const ToolRun run = runTool(QStringLiteral(CMAKE_COMMAND_PATH),
                                {QStringLiteral("--install"), QStringLiteral(BRELLIN_BUILD_DIR),
                                 QStringLiteral("--prefix"), m_prefix.path()});
    // If this fails, QtTest runs none of the other slots. The tool's output and errors then
    // explain why.
    QVERIFY2(run.finished && run.exitCode == 0, qPrintable(run.output + run.errors));
}

void tst_InstallTree::holdsEveryFile_data()
{
    addInstalledFileRows();
}

void tst_InstallTree::holdsEveryFile()
{
    QFETCH(QString, path);
    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile(), qPrintable(path));
    QVERIFY(file.size() > 0);
    // Executable exactly when under bin/. A data file marked executable fails as surely as a
    // program that is not.
    QCOMPARE(file.isExecutable(), path.startsWith(QLatin1StringView("bin/")));
}

void tst_InstallTree::iconsHaveTheSizeTheirFolderNames()
{
    // The icon name is taken from the desktop entry, so the check follows the name a desktop would
    // look up.
    const QString iconName =
        readDesktopEntry(
            installed(QStringLiteral("share/applications/org.brellin.Brellin.desktop")))
            .value(QStringLiteral("Icon"));
    QCOMPARE(iconName, QStringLiteral("org.brellin.Brellin"));
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage icon(installed(
            QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(iconName)));
        // Each folder name must match its image, e.g. 48x48/ holds a 48x48 picture. A missing file
        // loads as a null image whose size fails the comparison.
        QCOMPARE(icon.size(), QSize(size, size));
    }
}

void tst_InstallTree::desktopEntryStartsTheInstalledProgram()
{
    const auto entry = readDesktopEntry(
        installed(QStringLiteral("share/applications/org.brellin.Brellin.desktop")));
    // Started in whatever folder the desktop starts it in: the program finds the lists in the
    // data folders or its own, and the save dialog opens where the user may write.
    QVERIFY(!entry.contains(QStringLiteral("Path")));
    const QString folder = installed(QStringLiteral("share/brellin"));
    for (const char* name : {"firstwords.txt", "otherwords.txt", "suggestions.txt"}) {
        QFile shipped(QStringLiteral(BRELLIN_SOURCE_DIR "/data/") + QLatin1StringView(name));
        QFile found(QDir(folder).filePath(QLatin1StringView(name)));
        QVERIFY2(shipped.open(QIODevice::ReadOnly) && found.open(QIODevice::ReadOnly), name);
        // Byte for byte against the source copies, so any change made while installing shows up.
        QVERIFY2(found.readAll() == shipped.readAll(), name);
    }

    const QString command = entry.value(QStringLiteral("Exec"));
    // Exec must be the absolute path of the installed program, not a bare name looked up on PATH.
    QCOMPARE(command, installed(QStringLiteral("bin/brellin")));
    // Run with the lists' folder as working folder. The exact output, with its single line feed,
    // is then checked.
    const ToolRun run = runTool(command, {QStringLiteral("--version")}, folder);
    QVERIFY(run.finished);
    QCOMPARE(run.output, QStringLiteral("brellin " BRELLIN_VERSION "\n"));
}

void tst_InstallTree::installedProgramFindsItsOwnLists()
{
    // Installed under a prefix that no data folder of the environment names, and started in an
    // empty folder: the program finds the lists beside its own bin folder, and its help says to
    // copy them from there.
    QTemporaryDir elsewhere;
    const QString lists = installed(QStringLiteral("share/brellin"));
    const QString nowhere = elsewhere.filePath(QStringLiteral("nowhere"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both data-folder variables name a path that does not exist, so the program can only find the
    // lists in the working folder or beside its own bin folder.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), nowhere);
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), nowhere);
    // The offscreen platform lets the program start where no display is available.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(elsewhere.path());

    program.start(installed(QStringLiteral("bin/brellin")), {QStringLiteral("--help")});
    QVERIFY(program.waitForFinished(30000));
    const QString help = QString::fromUtf8(program.readAllStandardOutput());
    // The two search places must follow each other, each indented two spaces: the missing data
    // folder, then the installed one.
    QVERIFY2(help.contains(QStringLiteral("  %1/brellin\n  %2\n").arg(nowhere, lists)),
             qPrintable(help));
    QVERIFY2(
        help.contains(QStringLiteral("The lists that come with Brellin are in %1.\n").arg(lists)),
        qPrintable(help));
    QVERIFY2(help.contains(QStringLiteral("  cp %1/otherwords.txt ").arg(lists)), qPrintable(help));

    // With the last list it reads taken away, the program says where it looked for that one,
    // its own folder last, and nothing of the two it found there before.
    const QString other = QDir(lists).filePath(QStringLiteral("suggestions.txt"));
    // Renamed rather than deleted. The scope guard renames it back even when a check fails, so the
    // slots that follow still find the file.
    QVERIFY(QFile::rename(other, other + QStringLiteral(".away")));
    auto restore = qScopeGuard([&] { QFile::rename(other + QStringLiteral(".away"), other); });
    program.setReadChannel(QProcess::StandardError);
    // Started without arguments, reading standard error.
    program.start(installed(QStringLiteral("bin/brellin")), QStringList());
    QVERIFY(program.waitForStarted());
    QString errors;
    QDeadlineTimer deadline(30000);
    const QRegularExpression lastLine(QStringLiteral("suggestions\\.txt.*\n"));
    // The loop ends when a line naming suggestions.txt has arrived, when 30 seconds have passed,
    // or when a whole second brings no output.
    while (!errors.contains(lastLine) && !deadline.hasExpired() && program.waitForReadyRead(1000))
        errors += QString::fromUtf8(program.readAllStandardError());
    // Killed once the line is in, without waiting for the program to end by itself.
    // waitForFinished then reaps it, so the QProcess is not destroyed while its process still
    // runs.
    program.kill();
    program.waitForFinished();
    // The program's own lines; the toolkit may have a word of its own to say.
    const QStringList said =
        errors.split(u'\n').filter(QRegularExpression(QStringLiteral("^brellin: ")));
    // Exactly one line of the program's own is expected. The working folder is given in canonical
    // form, as the program reports it, so a temporary folder reached through a symbolic link still
    // matches.
    QCOMPARE(said.join(u'\n') + u'\n',
             QStringLiteral("brellin: suggestions.txt was not found; looked for in %1, "
                            "then %2/brellin, then %3\n")
                 .arg(QDir(elsewhere.path()).canonicalPath(), nowhere, lists));
}

// At least ten kinds are required, so an empty or misplaced source folder cannot pass by comparing
// two empty lists. Both listings are sorted by name, so the order on disk does not matter.
void tst_InstallTree::everyKindIsInstalledWithBothLists()
{
    const QDir source(QStringLiteral(BRELLIN_SOURCE_DIR "/data/kinds"));
    const QStringList kinds = source.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY(kinds.size() >= 10);
    const QDir installedKinds(installed(QStringLiteral("share/brellin/kinds")));
    QCOMPARE(installedKinds.entryList(QDir::Dirs | QDir::NoDotAndDotDot), kinds);
    for (const QString& kind : kinds) {
        // An exact list, so a kind that also received otherwords.txt, or anything else, fails.
        QCOMPARE(
            QDir(installedKinds.filePath(kind)).entryList(QDir::Files),
            (QStringList{QStringLiteral("firstwords.txt"), QStringLiteral("suggestions.txt")}));
        for (const char* name : {"firstwords.txt", "suggestions.txt"}) {
            QFile shipped(QDir(source.filePath(kind)).filePath(QLatin1StringView(name)));
            QFile found(QDir(installedKinds.filePath(kind)).filePath(QLatin1StringView(name)));
            QVERIFY2(shipped.open(QIODevice::ReadOnly) && found.open(QIODevice::ReadOnly),
                     qPrintable(kind));
            QVERIFY2(found.readAll() == shipped.readAll(), qPrintable(kind));
        }
    }
}

void tst_InstallTree::metadataLaunchesTheDesktopEntry()
{
    QFile file(installed(QStringLiteral("share/metainfo/org.brellin.Brellin.metainfo.xml")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString id, launchable, release;
    // Scans the XML for start elements only. If id or launchable appears more than once, the last
    // one wins. The release version comes from the first release element alone, because of the
    // isEmpty check.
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
    // The launchable must name a desktop file that was actually installed, not just have the right
    // form.
    QVERIFY(QFile::exists(installed(QStringLiteral("share/applications/") + launchable)));
    QCOMPARE(release, QStringLiteral(BRELLIN_VERSION));
}

void tst_InstallTree::validatorsAcceptTheDesktopFiles()
{
    // Each missing tool skips the slot rather than failing it.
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

void tst_InstallTree::manualPageFormatsCleanly()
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
    // -ww turns on every warning and -z throws the formatted page away, so anything on standard
    // error is a complaint about the page, and any such complaint fails.
    const ToolRun run = runTool(QStringLiteral("groff"),
                                {QStringLiteral("-man"), QStringLiteral("-Tutf8"),
                                 QStringLiteral("-ww"), QStringLiteral("-z"), page.fileName()});
    QVERIFY(run.finished);
    QVERIFY2(run.exitCode == 0 && run.errors.isEmpty(), qPrintable(run.errors));

    // It tells where the shipped lists went, which kinds there are, which version it is, and
    // where bugs go.
    QVERIFY(unpacked.output.contains(installed(QStringLiteral("share/brellin"))));
    // roff writes a hyphen as "\-", which is why the kind list is searched for "science\-fiction".
    QVERIFY(unpacked.output.contains(QStringLiteral("kinds/crime/")));
    QVERIFY(unpacked.output.contains(QStringLiteral("science\\-fiction, scripts.")));
    QVERIFY(unpacked.output.contains(
        QStringLiteral("\n.TH BRELLIN 1 \"2026-12-13\" \"brellin " BRELLIN_VERSION "\"")));
    // The bug address is copied and every '-' in it becomes "\-", to match how the page writes it.
    QVERIFY(unpacked.output.contains(
        QString(appinfo::bugAddress).replace(u'-', QStringLiteral("\\-"))));
    // Every key of the main window, as the command table lists them.
    QVERIFY(unpacked.output.contains(keylist::roff(mainWindowCommands())));
}

QTEST_GUILESS_MAIN(tst_InstallTree)
#include "tst_installtree.moc"
