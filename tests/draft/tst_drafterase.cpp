// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// ERASE on the main window keeps what it erases in the draft at once, so that a crash right
// after it loses none of the writing, however recent.
#include "common/appfixture.h"
#include "common/ui.h"
#include "draftfixture.h"

#include <QtTest>

class tst_DraftErase : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aCrashRightAfterEraseLeavesTheErasedWriting_data();
    void aCrashRightAfterEraseLeavesTheErasedWriting();
};

void tst_DraftErase::aCrashRightAfterEraseLeavesTheErasedWriting_data()
{
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("ERASE clicked before the pause after typing ends") << false;
    QTest::newRow("ERASE by its keys before the pause after typing ends") << true;
}

void tst_DraftErase::aCrashRightAfterEraseLeavesTheErasedWriting()
{
    QFETCH(bool, byKeys);
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    if (byKeys) {
        QApplication::setActiveWindow(main);
        QVERIFY(QTest::qWaitForWindowActive(main));
    }
    // No event is handled from the first key to the ERASE, so no draft can be due on the way.
    QTest::keyClicks(ui.Txttypewindow, QStringLiteral("It was a dark night"));
    if (byKeys)
        QTest::keySequence(ui.Txttypewindow, QKeySequence(QStringLiteral("Ctrl+Shift+Del")));
    else
        QTest::mouseClick(ui.Imgerase, Qt::LeftButton);
    QCOMPARE(ui.Txttypewindow->toPlainText(), QString());
    // A crash now leaves the disk as it is.
    QCOMPARE(draftsIn(app.stateFolder()), QList<QByteArray>{"It was a dark night"});
}

QTEST_MAIN(tst_DraftErase)
#include "tst_drafterase.moc"
