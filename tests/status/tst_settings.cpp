// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file that cannot be read or written costs the remembered text size, never the
// start: one warning a run, which leaves the keyboard in the writing, and a program that works
// on. Run as an ordinary user, as root may read and write anywhere.
#include "common/appfixture.h"
#include "common/files.h"
#include "common/pipewatchdog.h"
#include "common/ui.h"

#include <QMessageBox>
#include <QtTest>

#include <sys/stat.h>

namespace {

enum class Warned { AtStart, OnTheFirstChange };

QList<QMessageBox*> warnings()
{
    QList<QMessageBox*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("settingsProblem") && window->isVisible())
            shown << qobject_cast<QMessageBox*>(window);
    return shown;
}

} // namespace

class tst_Settings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void aFileThatFailsCostsTheChoicesOnly_data();
    void aFileThatFailsCostsTheChoicesOnly();
};

void tst_Settings::initTestCase()
{
    if (::geteuid() == 0)
        QSKIP("root may read and write anywhere; run as an ordinary user (tests/common/asuser.sh)");
}

void tst_Settings::aFileThatFailsCostsTheChoicesOnly_data()
{
    // Each sets up the config folder: the settings go to brellin/brellin.conf in it.
    QTest::addColumn<std::function<bool(const QString&)>>("setUp");
    QTest::addColumn<Warned>("warned");
    QTest::addColumn<QString>("reason");
    const QByteArray kept = "[writing]\ntextSize=20\n";
    const auto file = [](const QString& config) -> QString {
        return config + QStringLiteral("/brellin/brellin.conf");
    };
    const auto folder = [](const QString& config) {
        return QDir(config).mkpath(QStringLiteral("brellin"));
    };

    QTest::newRow("a settings file that cannot be read") << std::function([=](const QString& c) {
        return folder(c) && writeFile(file(c), kept) && QFile::setPermissions(file(c), {});
    }) << Warned::AtStart << QStringLiteral("Permission denied");
    QTest::newRow("a folder in the settings file's place") << std::function([=](const QString& c) {
        return QDir(c).mkpath(QStringLiteral("brellin/brellin.conf"));
    }) << Warned::AtStart << QStringLiteral("it is a folder, not a file");
    QTest::newRow("a named pipe in the settings file's place, which is never opened")
        << std::function([=](const QString& c) {
               return folder(c) && ::mkfifo(QFile::encodeName(file(c)).constData(), 0600) == 0;
           })
        << Warned::AtStart << QStringLiteral("it is not a regular file");
    QTest::newRow("a settings file over 1 MB") << std::function([=](const QString& c) {
        return folder(c) && writeFile(file(c), kept + QByteArray(1100 * 1000, '#'));
    }) << Warned::AtStart << QStringLiteral("it is larger than 1 MB");
    QTest::newRow("a settings folder that cannot be written in")
        << std::function([=](const QString& c) {
               return folder(c) && QFile::setPermissions(c + QStringLiteral("/brellin"),
                                                         QFile::ReadOwner | QFile::ExeOwner);
           })
        << Warned::OnTheFirstChange << QStringLiteral("Permission denied");
    QTest::newRow("a config folder in which the settings folder cannot be made")
        << std::function([=](const QString& c) {
               return QFile::setPermissions(c, QFile::ReadOwner | QFile::ExeOwner);
           })
        << Warned::OnTheFirstChange << QStringLiteral("Permission denied");
    QTest::newRow("a file in the settings folder's place") << std::function([=](const QString& c) {
        return writeFile(c + QStringLiteral("/brellin"), "not a folder\n");
    }) << Warned::OnTheFirstChange << QStringLiteral("brellin is a file, not a folder");
    QTest::newRow("a settings file that holds something else, which is left as it is")
        << std::function([=](const QString& c) {
               QByteArray bytes;
               for (int i = 0; i < 3000; ++i)
                   bytes += char(i * 7919 % 256);
               return folder(c) && writeFile(file(c), bytes);
           })
        << Warned::AtStart << QStringLiteral("it holds something other than settings");
}

void tst_Settings::aFileThatFailsCostsTheChoicesOnly()
{
    QFETCH(std::function<bool(const QString&)>, setUp);
    QFETCH(Warned, warned);
    QFETCH(QString, reason);
    AppFixture app;
    const QString config = QFile::decodeName(qgetenv("XDG_CONFIG_HOME"));
    QVERIFY(setUp(config));
    const QStringList before = snapshot(config);
    const QString path = config + QStringLiteral("/brellin/brellin.conf");
    // Sets a start that waits on a pipe free again, so that the test fails rather than hangs.
    const PipeWatchdog watchdog(QFile::encodeName(path));

    writeideas* main = app.startAndDismiss();
    QVERIFY2(!watchdog.hadToFree(), "the start waited on a pipe");
    const Ui ui(main);
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    ui.Txttypewindow->setFocus();
    QCOMPARE(ui.Txttypewindow->font().pointSizeF(), 12.0);
    QCOMPARE(warnings().size(), warned == Warned::AtStart ? 1 : 0);

    // The keys still reach the writing, and the text size still changes for this run.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Still writing"));
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Ctrl++")));
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(QStringLiteral("Ctrl++")));
    QCOMPARE(ui.Txttypewindow->font().pointSizeF(), 16.0);
    QCOMPARE(ui.Txttypewindow->toPlainText(), QStringLiteral("Still writing"));
    QCOMPARE(QApplication::focusWidget(), ui.Txttypewindow);
    QCOMPARE(QApplication::activeWindow(), main);

    // One warning for the run, naming the file and the reason.
    const QList<QMessageBox*> shown = warnings();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0]->text().contains(path), qPrintable(shown[0]->text()));
    QVERIFY2(shown[0]->text().contains(reason), qPrintable(shown[0]->text()));
    // Nothing that was there is written over.
    QCOMPARE(snapshot(config), before);
}

QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"
