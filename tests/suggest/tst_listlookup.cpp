// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Where each word list is found: the working folder, then the user's own data folder, then the
// system's data folders, then the installation's own folder, each list on its own. Every test
// points the data folders at folders of its own, so nothing installed on the machine is ever found.
#include "common/appfixture.h"
#include "common/ui.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QStringList listNames{QStringLiteral("firstwords.txt"), QStringLiteral("otherwords.txt"),
                            QStringLiteral("suggestions.txt")};

QStringList places(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names)
        list << QString::fromLatin1(name);
    return list;
}

} // namespace

class tst_ListLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachListComesFromTheFirstPlaceThatHasIt_data();
    void eachListComesFromTheFirstPlaceThatHasIt();
};

void tst_ListLookup::eachListComesFromTheFirstPlaceThatHasIt_data()
{
    // Where each of the three lists is put (places: work, user, sys1, sys2; "dir:" before a place
    // puts a folder there in the list's name), where each is expected to come from ("-" when it
    // loads nothing), and the load problem, with the places written as {work} and so on.
    QTest::addColumn<QStringList>("placed");
    QTest::addColumn<QStringList>("from");
    QTest::addColumn<QString>("problem");

    QTest::newRow("the working folder alone")
        << places({"work", "work", "work"}) << places({"work", "work", "work"}) << QString();
    QTest::newRow("the user's data folder alone")
        << places({"user", "user", "user"}) << places({"user", "user", "user"}) << QString();
    QTest::newRow("the last system data folder alone")
        << places({"sys2", "sys2", "sys2"}) << places({"sys2", "sys2", "sys2"}) << QString();
    QTest::newRow("in several places the earliest wins, for each list on its own")
        << places({"work user sys1 sys2", "user sys1 sys2", "sys1 sys2"})
        << places({"work", "user", "sys1"}) << QString();
    QTest::newRow("one list made the user's own, two from the system")
        << places({"sys2", "user sys2", "sys2"}) << places({"sys2", "user", "sys2"}) << QString();
    QTest::newRow("an unreadable entry early is reported, not passed over")
        << places({"work", "dir:user sys1", "sys1"}) << places({"work", "-", "sys1"})
        << QStringLiteral("otherwords.txt (looked for in {user}): it is a folder, not a file");
    QTest::newRow("a list found nowhere names every folder looked in, in order")
        << places({"work", "user", ""}) << places({"work", "user", "-"})
        << QStringLiteral("suggestions.txt was not found; looked for in {work}, then {user}, "
                          "then {sys1}, then {sys2}, then {installed}");
}

void tst_ListLookup::eachListComesFromTheFirstPlaceThatHasIt()
{
    QFETCH(QStringList, placed);
    QFETCH(QStringList, from);
    QFETCH(QString, problem);

    QTemporaryDir data;
    const QString userData = data.filePath(QStringLiteral("home/.local/share"));
    const QString sys1 = data.filePath(QStringLiteral("usr/local/share"));
    const QString sys2 = data.filePath(QStringLiteral("usr/share"));
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    const QByteArray dirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", QFile::encodeName(userData));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(sys1 + u':' + sys2));
    auto restore = qScopeGuard([&] {
        qputenv("XDG_DATA_HOME", home);
        qputenv("XDG_DATA_DIRS", dirs);
    });

    AppFixture app(AppFixture::Lists{});
    const std::map<QString, QString> folders{
        {QStringLiteral("work"), app.path()},
        {QStringLiteral("user"), userData + QStringLiteral("/brellin")},
        {QStringLiteral("sys1"), sys1 + QStringLiteral("/brellin")},
        {QStringLiteral("sys2"), sys2 + QStringLiteral("/brellin")}};
    for (int list = 0; list < 3; ++list) {
        for (QString place : placed.at(list).split(u' ', Qt::SkipEmptyParts)) {
            const bool folder = place.startsWith(QLatin1String("dir:"));
            place.remove(QStringLiteral("dir:"));
            QDir dir(folders.at(place));
            QVERIFY(dir.mkpath(QStringLiteral(".")));
            if (folder) {
                QVERIFY(dir.mkdir(listNames.at(list)));
                continue;
            }
            QFile file(dir.filePath(listNames.at(list)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("%1 from %2\n").arg(listNames.at(list), place).toUtf8());
        }
    }

    const Ui ui(app.start());

    const Suggester::List lists[] = {Suggester::List::FirstWords, Suggester::List::OtherWords,
                                     Suggester::List::Subjects};
    for (int list = 0; list < 3; ++list) {
        const Suggester::List which = lists[list];
        if (from.at(list) == QLatin1String("-")) {
            QCOMPARE(ui.suggester->count(which), 0);
            QCOMPARE(ui.suggester->entry(which, 0), QString());
        } else {
            QCOMPARE(ui.suggester->count(which), 1);
            QCOMPARE(ui.suggester->entry(which, 0),
                     QStringLiteral("%1 from %2").arg(listNames.at(list), from.at(list)));
        }
    }
    for (const auto& [place, folder] : folders)
        problem.replace(u'{' + place + u'}', folder);
    // Last of all the installation's own folder, beside the executable's bin folder; for a test
    // that is the folder above its own.
    problem.replace(QStringLiteral("{installed}"),
                    QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/../share/brellin")));
    QCOMPARE(ui.suggester->loadProblems(),
             problem.isEmpty() ? QStringList() : QStringList{problem});
}

QTEST_MAIN(tst_ListLookup)
#include "tst_listlookup.moc"
