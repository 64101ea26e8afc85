// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The Debian package as CPack builds it: its control fields, its file list, and a desktop entry
// that points into /usr where the package puts the program.
#include "common/appinfo.h"
#include "installedfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class tst_Package : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void controlFieldsNameTheProgramAndItsNeeds();
    void holdsEveryFile_data();
    void holdsEveryFile();
    void installsUnderUsrOnly();
    void desktopEntryPointsIntoUsr();
    void lintianFindsNoErrorOrWarning();

private:
    QString field(const char* name) const;

    QTemporaryDir m_dir;
    QString m_package;
    // "./usr/bin/brellin" and so on, each with its permissions from the listing.
    QMap<QString, QString> m_files;
};

void tst_Package::initTestCase()
{
    REQUIRE_TOOL("dpkg-deb");
    REQUIRE_TOOL("dpkg-shlibdeps");
    QVERIFY(m_dir.isValid());
    // Into a folder of its own, so that a package made by hand in the build folder stays as it is.
    const ToolRun cpack =
        runTool(QStringLiteral(CPACK_COMMAND_PATH),
                {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                 QStringLiteral(BRELLIN_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"),
                 m_dir.path()});
    QVERIFY2(cpack.finished && cpack.exitCode == 0, qPrintable(cpack.output + cpack.errors));

    const QStringList packages =
        QDir(m_dir.path()).entryList({QStringLiteral("brellin_*.deb")}, QDir::Files);
    QCOMPARE(packages.size(), 1);
    m_package = m_dir.filePath(packages.first());

    const ToolRun listing = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), m_package});
    QVERIFY2(listing.finished && listing.exitCode == 0, qPrintable(listing.errors));
    for (const QString& line : listing.output.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        m_files.insert(columns.last(), columns.first());
    }
}

QString tst_Package::field(const char* name) const
{
    const ToolRun run = runTool(QStringLiteral("dpkg-deb"),
                                {QStringLiteral("-f"), m_package, QLatin1StringView(name)});
    return run.output.trimmed();
}

void tst_Package::controlFieldsNameTheProgramAndItsNeeds()
{
    QCOMPARE(field("Package"), QStringLiteral("brellin"));
    QCOMPARE(field("Version"), QStringLiteral(BRELLIN_VERSION));
    QVERIFY2(field("Maintainer").contains(appinfo::bugAddress), qPrintable(field("Maintainer")));
    // Worked out from the executable, so the Qt libraries it links are there.
    const QString depends = field("Depends");
    QVERIFY2(depends.contains(QLatin1StringView("libqt6widgets6")), qPrintable(depends));
    QVERIFY2(depends.contains(QLatin1StringView("libc6")), qPrintable(depends));
    // The spelling's library, read off the executable like the others.
    QVERIFY2(depends.contains(QLatin1StringView("libnuspell5")), qPrintable(depends));
    QVERIFY(field("Recommends").contains(QLatin1StringView("fonts-liberation2")));
    QVERIFY(field("Recommends").contains(QLatin1StringView("hunspell-en-gb")));
}

void tst_Package::holdsEveryFile_data()
{
    addInstalledFileRows();
}

void tst_Package::holdsEveryFile()
{
    QFETCH(QString, path);
    const QString entry = QStringLiteral("./usr/") + path;
    QVERIFY2(m_files.contains(entry), qPrintable(entry));
    const QString permissions = m_files.value(entry);
    QCOMPARE(permissions, path.startsWith(QLatin1StringView("bin/"))
                              ? QStringLiteral("-rwxr-xr-x")
                              : QStringLiteral("-rw-r--r--"));
}

void tst_Package::installsUnderUsrOnly()
{
    // Nothing in /etc, so there are no configuration files to linger after a removal, and
    // nothing in /usr/local, which belongs to the local administrator.
    for (auto file = m_files.cbegin(); file != m_files.cend(); ++file) {
        const QString& path = file.key();
        QVERIFY2(path == QLatin1StringView("./") || path.startsWith(QLatin1StringView("./usr/")),
                 qPrintable(path));
        QVERIFY2(!path.startsWith(QLatin1StringView("./usr/local")), qPrintable(path));
    }
}

void tst_Package::desktopEntryPointsIntoUsr()
{
    const QString root = m_dir.filePath(QStringLiteral("root"));
    const ToolRun extract =
        runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_package, root});
    QVERIFY2(extract.finished && extract.exitCode == 0, qPrintable(extract.errors));
    const auto entry = readDesktopEntry(
        root + QStringLiteral("/usr/share/applications/org.brellin.Brellin.desktop"));
    QVERIFY(!entry.contains(QStringLiteral("Path")));
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("/usr/bin/brellin"));
}

// Debian's own checker of packages: errors and warnings fail, its informational notes do not.
void tst_Package::lintianFindsNoErrorOrWarning()
{
    REQUIRE_TOOL("lintian");
    const ToolRun run = runTool(QStringLiteral("lintian"), {QStringLiteral("--tag-display-limit"),
                                                            QStringLiteral("0"), m_package});
    QVERIFY(run.finished);
    QStringList found;
    for (const QString& line : run.output.split(u'\n', Qt::SkipEmptyParts))
        if (line.startsWith(QLatin1StringView("E: ")) || line.startsWith(QLatin1StringView("W: ")))
            found << line;
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    // Its own failure to run is no pass either.
    QVERIFY2(run.exitCode == 0 || run.exitCode == 1, qPrintable(run.errors));
}

QTEST_GUILESS_MAIN(tst_Package)
#include "tst_package.moc"
