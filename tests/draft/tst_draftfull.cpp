// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept draft on a full disk: a small tmpfs, filled up.
#include "draftfixture.h"

#include "draft/draftkeeper.h"

#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Whether the test has a mount namespace of its own, where a mount goes away with the test.
bool ownMounts = false;

// Fills the file system that holds the folder; returns the reason the last write failed.
int fill(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder + QStringLiteral("/filler")).constData(),
                          O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    const QByteArray block(4096, 'x');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    const int reason = errno;
    ::close(fd);
    return reason;
}

// A tmpfs of 256 KB, mounted while it lives.
class SmallDisk
{
public:
    explicit SmallDisk(const QString& path) : m_path(path)
    {
        if (!QDir().mkpath(path))
            m_error = QStringLiteral("cannot make ") + path;
        else if (::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, "size=256k"))
            m_error = qt_error_string(errno);
    }
    ~SmallDisk()
    {
        if (m_error.isEmpty())
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }

    QString path() const { return m_path; }
    QString error() const { return m_error; }

private:
    QString m_path;
    QString m_error;
};

} // namespace

class tst_DraftFull : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aFullDiskWarnsOnceAndKeepsTheDraftWhole();
    void aDraftThatDoesNotFitLeavesNothingBehind();
};

void tst_DraftFull::aFullDiskWarnsOnceAndKeepsTheDraftWhole()
{
    if (!ownMounts)
        QSKIP("Mounting a small full disk takes root and a mount namespace of the test's own.");
    const OwnHome home;
    const SmallDisk disk(home.path() + QStringLiteral("/state"));
    QVERIFY2(disk.error().isEmpty(), qPrintable(disk.error()));
    const QString folder = home.drafts();

    QPlainTextEdit box;
    DraftKeeper keeper(&box, folder);
    QSignalSpy warnings(&keeper, &DraftKeeper::warning);
    type(box, QStringLiteral("kept before the disk filled"));
    keeper.flush();
    QCOMPARE(fill(disk.path()), ENOSPC);
    const QStringList before = snapshot(disk.path());

    // A program that has its draft, and one that starts after the disk filled.
    QPlainTextEdit laterBox;
    DraftKeeper later(&laterBox, folder);
    QSignalSpy laterWarnings(&later, &DraftKeeper::warning);
    later.checkFolder();
    for (int i = 0; i < 3; ++i) {
        type(box, QStringLiteral(" and more"));
        keeper.flush();
        type(laterBox, QStringLiteral("more"));
        later.flush();
    }

    QCOMPARE(warnings.count(), 1);
    QCOMPARE(laterWarnings.count(), 1);
    const QString reason = folder + QStringLiteral(": No space left on device");
    QVERIFY2(warnings.at(0).at(0).toString().contains(reason),
             qPrintable(warnings.at(0).at(0).toString()));
    QVERIFY2(laterWarnings.at(0).at(0).toString().contains(reason),
             qPrintable(laterWarnings.at(0).at(0).toString()));
    QCOMPARE(snapshot(disk.path()), before);
    QCOMPARE(draftsIn(folder), QList<QByteArray>{"kept before the disk filled"});
    QCOMPARE(box.toPlainText(), QStringLiteral("kept before the disk filled and more and more and "
                                               "more"));
}

void tst_DraftFull::aDraftThatDoesNotFitLeavesNothingBehind()
{
    if (!ownMounts)
        QSKIP("Mounting a small full disk takes root and a mount namespace of the test's own.");
    const OwnHome home;
    const SmallDisk disk(home.path() + QStringLiteral("/state"));
    QVERIFY2(disk.error().isEmpty(), qPrintable(disk.error()));
    const QString folder = home.drafts();
    QVERIFY(QDir().mkpath(folder));
    // Room for a lock file and no more: one page given back on a full disk.
    const QString page = disk.path() + QStringLiteral("/page");
    {
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, 'p')) == 4096);
    }
    QCOMPARE(fill(disk.path()), ENOSPC);
    QVERIFY(QFile::remove(page));
    const QStringList before = snapshot(disk.path());

    QPlainTextEdit box;
    DraftKeeper keeper(&box, folder);
    QSignalSpy warnings(&keeper, &DraftKeeper::warning);
    for (int i = 0; i < 2; ++i) {
        type(box, QString(10000, u'w'));
        keeper.flush();
    }

    QCOMPARE(warnings.count(), 1);
    QVERIFY2(warnings.at(0).at(0).toString().contains(folder + QStringLiteral(": No space left")),
             qPrintable(warnings.at(0).at(0).toString()));
    QCOMPARE(snapshot(disk.path()), before);
}

int main(int argc, char** argv)
{
    // Before any thread starts: a process with threads cannot take a namespace of its own.
    ownMounts = ::unshare(CLONE_NEWNS) == 0 &&
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    QApplication app(argc, argv);
    tst_DraftFull test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_draftfull.moc"
