// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// What the announcer shows a screen reader: a status bar in the window that holds a notification
// named after the last message, neither of them on the screen, and the focus left where it was;
// in a window's own status line, the notification in that one.
// That the screen reader speaks each message is heard from Orca itself, in tests/e2e/orca.sh: this
// platform sends no accessibility events.
#include "common/announcer.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QtTest>

#include <memory>

class tst_Announcer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void theMessageIsANotificationInAStatusBar();
    void theFocusStaysAndNothingShows();
    void inAStatusLineItIsANotificationThere();

private:
    std::unique_ptr<QWidget> m_window;
    QLineEdit* m_box = nullptr;
    Announcer* m_announcer = nullptr;
};

void tst_Announcer::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(300, 100);
    m_box = new QLineEdit(m_window.get());
    m_announcer = new Announcer(m_window.get());
    m_window->show();
    m_box->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTRY_VERIFY(m_box->hasFocus());
}

void tst_Announcer::cleanup()
{
    m_window.reset();
}

void tst_Announcer::theMessageIsANotificationInAStatusBar()
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(m_window.get());
    QVERIFY(window);
    QAccessibleInterface* bar = nullptr;
    for (int i = 0; i < window->childCount(); ++i)
        if (window->child(i)->role() == QAccessible::StatusBar)
            bar = window->child(i);
    QVERIFY2(bar, "the window holds no status bar");
    QCOMPARE(bar->childCount(), 1);
    QAccessibleInterface* notification = bar->child(0);
    QCOMPARE(notification->role(), QAccessible::Notification);

    for (const auto& text : {QStringLiteral("Writing copied"), QStringLiteral("Writing copied"),
                             QStringLiteral("Timer started")}) {
        m_announcer->announce(text);
        QCOMPARE(notification->text(QAccessible::Name), text);
    }
}

void tst_Announcer::theFocusStaysAndNothingShows()
{
    m_announcer->announce(QStringLiteral("Writing erased"));
    QCOMPARE(QApplication::focusWidget(), m_box);
    QVERIFY(m_announcer->isHidden());
}

void tst_Announcer::inAStatusLineItIsANotificationThere()
{
    // Where the window has a status line of its own, a screen reader finds that one status bar
    // and the notification in it beside what it shows.
    QMainWindow window;
    window.setCentralWidget(new QLineEdit);
    window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("312 words")));
    auto* announcer = new Announcer(window.statusBar());
    window.show();

    QList<QAccessibleInterface*> bars;
    QList<QAccessibleInterface*> todo = {QAccessible::queryAccessibleInterface(&window)};
    while (!todo.isEmpty()) {
        QAccessibleInterface* face = todo.takeFirst();
        if (face->role() == QAccessible::StatusBar)
            bars << face;
        for (int i = 0; i < face->childCount(); ++i)
            todo << face->child(i);
    }
    QCOMPARE(bars.size(), 1);
    QCOMPARE(bars[0]->object(), window.statusBar());
    announcer->announce(QStringLiteral("Timer started"));
    QStringList heard;
    for (int i = 0; i < bars[0]->childCount(); ++i)
        if (bars[0]->child(i)->role() == QAccessible::Notification)
            heard << bars[0]->child(i)->text(QAccessible::Name);
    QCOMPARE(heard, QStringList{QStringLiteral("Timer started")});
    QCOMPARE(announcer->message(), QStringLiteral("Timer started"));
    QVERIFY(announcer->isHidden());
}

QTEST_MAIN(tst_Announcer)
#include "tst_announcer.moc"
