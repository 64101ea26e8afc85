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

} // namespace

class tst_DraftFull : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aFullDiskWarnsOnceAndKeepsTheDraftWhole();
};

void tst_DraftFull::aFullDiskWarnsOnceAndKeepsTheDraftWhole()
{
    if (!ownMounts)
        QSKIP("Mounting a small full disk takes root and a mount namespace of the test's own.");
    const OwnHome home;
    const QString disk = home.path() + QStringLiteral("/state");
    QVERIFY(QDir().mkpath(disk));
    QVERIFY2(::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=256k") == 0,
             qPrintable(qt_error_string(errno)));
    // Unmounted after the keepers below have let their locks go, before the home goes.
    struct Unmount
    {
        QByteArray path;
        ~Unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } unmount{QFile::encodeName(disk)};
    const QString folder = home.drafts();

    QPlainTextEdit box;
    DraftKeeper keeper(&box, folder);
    QSignalSpy warnings(&keeper, &DraftKeeper::warning);
    type(box, QStringLiteral("kept before the disk filled"));
    keeper.flush();
    QCOMPARE(fill(disk), ENOSPC);
    const QStringList before = snapshot(disk);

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
    QCOMPARE(snapshot(disk), before);
    QCOMPARE(draftsIn(folder), QList<QByteArray>{"kept before the disk filled"});
    QCOMPARE(box.toPlainText(), QStringLiteral("kept before the disk filled and more and more and "
                                               "more"));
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
