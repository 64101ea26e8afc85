// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of prompt: which kinds the chooser finds (a user's own kind folder among them) and
// the names it shows; a chosen kind's lists feed GO, or, where one of them is missing or empty,
// nothing changes but a report; and the kind kept for the next start, also when it has gone.
#include "common/appfixture.h"
#include "common/files.h"
#include "common/frozenclock.h"
#include "common/modaldriver.h"
#include "common/ui.h"

#include "common/announcer.h"
#include "suggest/kindchooser.h"
#include "suggest/kinds.h"

#include <QListWidget>
#include <QScopeGuard>
#include <QStatusBar>
#include <QToolButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

using List = Suggester::List;

// A start in a working folder with the shared lists and the kinds given there, and a data
// folder of the user's own with the kinds given there; settings and drafts of its own.
class KindsFixture
{
public:
    KindsFixture()
        : m_home(qgetenv("XDG_DATA_HOME")), m_dirs(qgetenv("XDG_DATA_DIRS")), m_restore([this] {
              qputenv("XDG_DATA_HOME", m_home);
              qputenv("XDG_DATA_DIRS", m_dirs);
          })
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_data.filePath(QStringLiteral("none"))));
    }

    QString userFolder() const { return m_data.filePath(QStringLiteral("brellin")); }

    // Writes a list of a kind: "work" is the working folder, "user" the user's data folder.
    // Each entry names the kind and the list it came from.
    bool writeKind(AppFixture& app, const QString& where, const QString& kind, const QString& list,
                   int entries = 3)
    {
        const QString folder = (where == QStringLiteral("work") ? app.path() : userFolder()) +
                               QStringLiteral("/kinds/") + kind;
        QByteArray bytes;
        for (int i = 0; i < entries; ++i)
            bytes += QStringLiteral("%1 %2 %3\n").arg(kind, list).arg(i).toUtf8();
        return QDir().mkpath(folder) && writeFile(folder + u'/' + list, bytes);
    }

private:
    QTemporaryDir m_data;
    QByteArray m_home;
    QByteArray m_dirs;
    QScopeGuard<std::function<void()>> m_restore;
};

const QString firstwords = QStringLiteral("firstwords.txt");
const QString suggestions = QStringLiteral("suggestions.txt");

// The kind the status line shows.
QString kindShown(const writeideas* main)
{
    return named<QToolButton>(named<QStatusBar>(main, "statusLine"), "kind")->text();
}

// What 16 presses of each GO give, all of it.
QStringList draws(writeideas* main)
{
    const Ui ui(main);
    ui.suggester->randomDraw() = RandomDraw(); // the real clock, so that draws differ
    QStringList drawn;
    for (int i = 0; i < 16; ++i) {
        main->Imggopink_Click();
        main->Imggoblue_Click();
        main->Imggolilac_Click();
        drawn << ui.suggester->shown(List::FirstWords) << ui.suggester->shown(List::Subjects)
              << ui.suggester->shown(List::OtherWords);
    }
    return drawn;
}

// Chooses a kind in the dialog by its shown name, as a person would with the keys.
void chooseInTheDialog(ModalDriver& driver, const QString& shown, QStringList* offered = nullptr)
{
    driver.expect<QDialog>(
        [shown, offered](QDialog* dialog) {
            auto* list = dialog->findChild<QListWidget*>(QStringLiteral("kinds"));
            for (int row = 0; row < list->count(); ++row) {
                if (offered)
                    *offered << list->item(row)->text();
                if (list->item(row)->text() == shown)
                    list->setCurrentRow(row);
            }
            QTest::keyClick(list, Qt::Key_Return);
        },
        QStringLiteral("kindQuestion"));
}

} // namespace

class tst_Kinds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesComeFromTheFolders_data();
    void namesComeFromTheFolders();
    void theChooserOffersEveryKindFoundAndDrawsFromTheOneChosen();
    void aKindThatCannotBeReadLeavesTheChoiceAsItWas_data();
    void aKindThatCannotBeReadLeavesTheChoiceAsItWas();
    void theKindIsKeptForTheNextStart();
    void aKeptKindThatHasGoneIsReportedOnceAndEveryKindDrawnFrom_data();
    void aKeptKindThatHasGoneIsReportedOnceAndEveryKindDrawnFrom();
};

void tst_Kinds::namesComeFromTheFolders_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one word") << "crime"
                              << "Crime";
    QTest::newRow("a hyphen parts two words") << "science-fiction"
                                              << "Science fiction";
    QTest::newRow("but not after a prefix written with one") << "non-fiction"
                                                             << "Non-fiction";
    QTest::newRow("underscores part words too") << "year_6-stories"
                                                << "Year 6 stories";
    QTest::newRow("a user's own name keeps its letters") << "Ghost_stories"
                                                         << "Ghost stories";
    QTest::newRow("no kind is every kind") << ""
                                           << "Every kind";
}

void tst_Kinds::namesComeFromTheFolders()
{
    QFETCH(QString, folder);
    QFETCH(QString, shown);
    QCOMPARE(kinds::shownName(folder), shown);
}

void tst_Kinds::theChooserOffersEveryKindFoundAndDrawsFromTheOneChosen()
{
    KindsFixture kindsFixture;
    // The shared first words are the user's own, in the user's data folder.
    AppFixture::Lists shared = AppFixture::defaultLists();
    shared.erase(firstwords);
    AppFixture app(shared);
    // The shipped kinds in the working folder; the user's own in the user's data folder, with
    // shared lists of the user's own as well, which only "Every kind" draws from.
    for (const QString& list : {firstwords, suggestions}) {
        QVERIFY(kindsFixture.writeKind(app, QStringLiteral("work"), QStringLiteral("crime"), list));
        QVERIFY(kindsFixture.writeKind(app, QStringLiteral("work"),
                                       QStringLiteral("science-fiction"), list));
        QVERIFY(
            kindsFixture.writeKind(app, QStringLiteral("user"), QStringLiteral("my-class"), list));
    }
    QVERIFY(QDir().mkpath(app.path() + QStringLiteral("/kinds/.hidden")));
    QVERIFY(writeFile(kindsFixture.userFolder() + u'/' + firstwords, "user first\n"));
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    QCOMPARE(kindShown(main), u"Kind: Every kind"_s);
    QCOMPARE(named<QAction>(main, "chooseKind")->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+K")));

    ModalDriver driver;
    QStringList offered;
    chooseInTheDialog(driver, QStringLiteral("Crime"), &offered);
    named<QAction>(main, "chooseKind")->trigger();
    QVERIFY_MODALS_ANSWERED(driver);
    QCOMPARE(offered,
             (QStringList{u"Every kind"_s, u"Crime"_s, u"My class"_s, u"Science fiction"_s}));
    QCOMPARE(named<Announcer>(main, "announcer")->message(),
             u"Kind of prompt: Crime; the next GO draws from it"_s);
    QCOMPARE(kindShown(main), u"Kind: Crime"_s);
    // The boxes keep what they show until the next GO.
    QCOMPARE(ui.suggester->shown(List::FirstWords), u"Press go for first words or Titles"_s);

    const QStringList drawn = draws(main);
    for (qsizetype i = 0; i < drawn.size(); i += 3) {
        QVERIFY2(drawn[i].startsWith(QStringLiteral("crime firstwords.txt ")),
                 qPrintable(drawn[i]));
        QVERIFY2(drawn[i + 1].startsWith(QStringLiteral("crime suggestions.txt ")),
                 qPrintable(drawn[i + 1]));
        // The other words stay shared.
        for (const QString& word : drawn[i + 2].split(QStringLiteral("  ")))
            QVERIFY2(QStringList({u"lantern"_s, u"whisper"_s, u"copper"_s}).contains(word),
                     qPrintable(drawn[i + 2]));
    }

    // The status line's kind opens the same choice; the user's own kind is drawn from.
    chooseInTheDialog(driver, QStringLiteral("My class"));
    named<QToolButton>(main, "kind")->click();
    QVERIFY_MODALS_ANSWERED(driver);
    main->Imggopink_Click();
    QVERIFY(ui.suggester->shown(List::FirstWords).startsWith(QStringLiteral("my-class ")));

    // Every kind again: the shared lists as at the start, the user's own first words winning.
    chooseInTheDialog(driver, QStringLiteral("Every kind"));
    named<QAction>(main, "chooseKind")->trigger();
    QVERIFY_MODALS_ANSWERED(driver);
    main->Imggopink_Click();
    QCOMPARE(ui.suggester->shown(List::FirstWords), u"user first"_s);
    main->Imggoblue_Click();
    QCOMPARE(ui.suggester->shown(List::Subjects), u"A letter you never sent"_s);
    QCOMPARE(kindShown(main), u"Kind: Every kind"_s);
}

void tst_Kinds::aKindThatCannotBeReadLeavesTheChoiceAsItWas_data()
{
    QTest::addColumn<int>("firstEntries"); // -1: no such file
    QTest::addColumn<int>("subjectEntries");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a kind missing its subjects")
        << 3 << -1 << "kinds/horror/suggestions.txt was not found; looked for in {work}";
    QTest::newRow("a kind missing its first words")
        << -1 << 3 << "kinds/horror/firstwords.txt was not found; looked for in {work}";
    QTest::newRow("a kind whose first words are empty")
        << 0 << 3 << "kinds/horror/firstwords.txt (looked for in {work}): it holds no entries";
}

void tst_Kinds::aKindThatCannotBeReadLeavesTheChoiceAsItWas()
{
    QFETCH(int, firstEntries);
    QFETCH(int, subjectEntries);
    QFETCH(QString, problem);
    KindsFixture kindsFixture;
    AppFixture app;
    for (const QString& list : {firstwords, suggestions})
        QVERIFY(kindsFixture.writeKind(app, QStringLiteral("work"), QStringLiteral("crime"), list));
    if (firstEntries >= 0)
        QVERIFY(kindsFixture.writeKind(app, QStringLiteral("work"), QStringLiteral("horror"),
                                       firstwords, firstEntries));
    if (subjectEntries >= 0)
        QVERIFY(kindsFixture.writeKind(app, QStringLiteral("work"), QStringLiteral("horror"),
                                       suggestions, subjectEntries));
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    ModalDriver driver;
    chooseInTheDialog(driver, QStringLiteral("Crime"));
    named<QAction>(main, "chooseKind")->trigger();
    QVERIFY_MODALS_ANSWERED(driver);

    SeenBox seen;
    chooseInTheDialog(driver, QStringLiteral("Horror"));
    driver.expectMessageBox(QMessageBox::Ok, QStringLiteral("kindProblems"), &seen);
    named<QAction>(main, "chooseKind")->trigger();
    QTRY_VERIFY(!seen.objectName.isEmpty());
    QVERIFY_MODALS_ANSWERED(driver);
    QVERIFY2(seen.informativeText.contains(
                 QString(problem).replace(QStringLiteral("{work}"), app.path())),
             qPrintable(seen.informativeText));
    QVERIFY(seen.informativeText.endsWith(
        QStringLiteral("Horror cannot be chosen; the suggestions still come from crime.")));
    QVERIFY(named<Announcer>(main, "announcer")
                ->message()
                .startsWith(QStringLiteral("Horror cannot be chosen")));
    // Neither list was taken: both still come from crime.
    QCOMPARE(kindShown(main), u"Kind: Crime"_s);
    QCOMPARE(ui.suggester->kind(), u"crime"_s);
    const QStringList drawn = draws(main);
    for (qsizetype i = 0; i < drawn.size(); i += 3)
        QVERIFY2(drawn[i].startsWith(QStringLiteral("crime firstwords.txt ")) &&
                     drawn[i + 1].startsWith(QStringLiteral("crime suggestions.txt ")),
                 qPrintable(drawn[i] + u'|' + drawn[i + 1]));
}

void tst_Kinds::theKindIsKeptForTheNextStart()
{
    KindsFixture kindsFixture;
    QTemporaryDir config;
    // The shared first words are not there: a start that draws from the kept kind never reads
    // them, and so has nothing to report.
    AppFixture::Lists lists = AppFixture::defaultLists();
    lists.erase(firstwords);
    for (int start = 0; start < 2; ++start) {
        AppFixture app(lists);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        for (const QString& list : {firstwords, suggestions})
            QVERIFY(
                kindsFixture.writeKind(app, QStringLiteral("user"), QStringLiteral("crime"), list));
        writeideas* main = app.startAndDismiss();
        const Ui ui(main);
        if (start == 0) {
            QCOMPARE(ui.suggester->loadProblems().size(), 1);
            ModalDriver driver;
            SeenBox seen;
            driver.expectMessageBox(QMessageBox::Ok, QStringLiteral("loadProblems"), &seen);
            QTRY_VERIFY(!seen.objectName.isEmpty());
            chooseInTheDialog(driver, QStringLiteral("Crime"));
            named<QAction>(main, "chooseKind")->trigger();
            QVERIFY_MODALS_ANSWERED(driver);
            QVERIFY(readAll(config.filePath(QStringLiteral("brellin/brellin.conf")))
                        .contains("kind=crime"));
        } else {
            QCOMPARE(ui.suggester->loadProblems(), QStringList());
            QCOMPARE(kindShown(main), u"Kind: Crime"_s);
            main->Imggopink_Click();
            QVERIFY(ui.suggester->shown(List::FirstWords).startsWith(QStringLiteral("crime ")));
        }
    }
}

void tst_Kinds::aKeptKindThatHasGoneIsReportedOnceAndEveryKindDrawnFrom_data()
{
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a kind whose folder was deleted")
        << QByteArray("crime")
        << "The kind chosen last time, Crime, cannot be drawn from: kinds/crime/firstwords.txt "
           "was not found";
    QTest::newRow("a kept name that would lead out of the kinds' folder")
        << QByteArray("../..")
        << "The kind chosen last time, ../.., cannot be drawn from: ../.. is not the name of a "
           "folder of kinds/";
}

void tst_Kinds::aKeptKindThatHasGoneIsReportedOnceAndEveryKindDrawnFrom()
{
    QFETCH(QByteArray, kept);
    QFETCH(QString, problem);
    KindsFixture kindsFixture;
    QTemporaryDir config;
    for (int start = 0; start < 2; ++start) {
        AppFixture app;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        if (start == 0) {
            QVERIFY(QDir(config.path()).mkpath(QStringLiteral("brellin")));
            QVERIFY(writeFile(config.filePath(QStringLiteral("brellin/brellin.conf")),
                              "[General]\nkind=" + kept + '\n'));
        }
        writeideas* main = app.startAndDismiss();
        const Ui ui(main);
        const QStringList problems = ui.suggester->loadProblems();
        if (start == 0) {
            QCOMPARE(problems.size(), 1);
            QVERIFY2(problems[0].startsWith(problem), qPrintable(problems[0]));
            QVERIFY(problems[0].endsWith(QStringLiteral("Brellin draws from every kind.")));
        } else {
            // Let go, so that the next start says nothing more.
            QCOMPARE(problems, QStringList());
        }
        QCOMPARE(ui.suggester->kind(), QString());
        QCOMPARE(kindShown(main), u"Kind: Every kind"_s);
        main->Imggopink_Click();
        QVERIFY(QStringList({u"The Last Lighthouse"_s, u"Salt and Smoke"_s})
                    .contains(ui.suggester->shown(List::FirstWords)));
        // The warning comes up once the window is shown, and only where there is a problem.
        QTRY_COMPARE(main->findChild<QMessageBox*>(QStringLiteral("loadProblems")) != nullptr,
                     start == 0);
    }
}

QTEST_MAIN(tst_Kinds)
#include "tst_kinds.moc"
