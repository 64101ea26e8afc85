// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands are one table: a row is all it takes for a command to have its
// keys, its pictures and menu item, its words for a screen reader, and its place in --help, the
// manual page and the README.
#include "app/commands.h"
#include "app/features.h"
#include "app/keylist.h"
#include "common/announcer.h"
#include "common/picturebutton.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QtTest>

namespace {

int runs = 0;

// A command that no window has yet, with everything a row can have.
const Command newRow[] = {
    {.name = "testCommand",
     .keys = "Ctrl+Alt+J; F9",
     .words = "TEST",
     .more = "runs the test",
     .pictures = {"Imgtest"},
     .menuItem = "mnutest",
     .menuCaption = "&Try it",
     .run =
         [](Features&) {
             ++runs;
             return QStringLiteral("Test run");
         }},
};

} // namespace

class tst_CommandTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aNewRowShowsUpEverywhere();
    void theReadmeListsEveryKey();
};

void tst_CommandTable::aNewRowShowsUpEverywhere()
{
    QMainWindow window;
    auto* board = new QWidget(&window);
    window.setCentralWidget(board);
    auto* picture = new PictureButton(QStringLiteral(":/assets/copy.jpg"), true, board);
    picture->setObjectName(QStringLiteral("Imgtest"));
    picture->setToolTip(QStringLiteral("tries it"));
    auto* focus = new QLineEdit(board);
    Features features;
    features.announcer = new Announcer(&window);
    installCommands(&window, features, newRow);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    focus->setFocus();
    runs = 0;

    // Its keys, wherever the focus is, and the focus stays.
    auto* action = window.findChild<QAction*>(QStringLiteral("testCommand"));
    QVERIFY(action);
    QCOMPARE(action->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_J),
                                                       QKeySequence(Qt::Key_F9)}));
    QTest::keyClick(focus, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(focus, Qt::Key_F9);
    QCOMPARE(runs, 2);
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(features.announcer->message(), QStringLiteral("Test run"));
    QVERIFY(focus->text().isEmpty());

    // Its picture runs it, also pressed by a screen reader, and names its keys.
    QTest::mouseClick(picture, Qt::LeftButton);
    QCOMPARE(runs, 3);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(picture);
    QCOMPARE(face->text(QAccessible::Description),
             QStringLiteral("tries it (Ctrl+Alt+J, F9, Alt+T)"));
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(runs, 4);

    // Its menu item, with its access key.
    auto* item = window.menuBar()->findChild<QAction*>(QStringLiteral("mnutest"));
    QVERIFY(item && window.menuBar()->actions().contains(item));
    QCOMPARE(item->text(), QStringLiteral("&Try it"));
    QVERIFY(item->shortcut().isEmpty());
    item->trigger();
    QCOMPARE(runs, 5);

    // Its keys and words in the lists: --help, the manual page and the README.
    QCOMPARE(keylist::text(newRow),
             QStringLiteral("  Ctrl+Alt+J, F9, Alt+T  TEST; runs the test\n"));
    QCOMPARE(keylist::roff(newRow),
             QStringLiteral(".TP\n.B \"Ctrl+Alt+J, F9, Alt+T\"\nTEST; runs the test.\n"));
    QCOMPARE(keylist::markdown(newRow),
             QStringLiteral("| keys | command |\n|---|---|\n"
                            "| Ctrl+Alt+J, F9, Alt+T | TEST; runs the test |\n"));
}

void tst_CommandTable::theReadmeListsEveryKey()
{
    QFile readme(QStringLiteral(BRELLIN_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const QString begin = QStringLiteral("<!-- keys: from the command table -->\n");
    const QString end = QStringLiteral("<!-- end of keys -->\n");
    const qsizetype from = text.indexOf(begin);
    const qsizetype to = text.indexOf(end, from);
    QVERIFY2(from >= 0 && to > from, "the README has no list of keys between its marks");
    const QString listed = text.mid(from + begin.size(), to - from - begin.size());
    const QString table = keylist::markdown(mainWindowCommands());
    // build/packaging/brellin-keyref --markdown FILE writes the table the README should hold.
    QCOMPARE(listed, table);
}

QTEST_MAIN(tst_CommandTable)
#include "tst_commandtable.moc"
