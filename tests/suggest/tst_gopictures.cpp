// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The three GO pictures, clicked on the real main window: what each puts into its box, the
// edge cases of the lists, and that nothing else changes.
#define QTEST_QPA_MOUSE_HANDLING // clicks go through the window, to whatever lies on top there
#include "app/picturebutton.h"
#include "app/writeideas.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <memory>
#include <optional>
#include <set>

namespace {

RandomDraw::Clock frozenAt(quint64 value)
{
    return [value] { return value; };
}

// A frozen clock value under which the generator's first draws from n entries are the wanted
// indexes, so that a test knows what a click will draw.
std::optional<quint64> clockDrawing(const QList<int>& wanted, int n)
{
    for (quint64 clock = 0; clock < 1'000'000; ++clock) {
        RandomDraw probe(frozenAt(clock));
        bool all = true;
        for (int index : wanted)
            if (probe.pick(n) != index) {
                all = false;
                break;
            }
        if (all)
            return clock;
    }
    return std::nullopt;
}

// The text the box holds, exactly: toPlainText() would turn a no-break space into a space.
QString held(const QPlainTextEdit* box)
{
    return box->document()->toRawText();
}

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int line = 1; line <= count; ++line)
        lines << QStringLiteral("line %1").arg(line);
    return lines;
}

void fill(wordlist::Slots& list, int& count, const QStringList& entries)
{
    // As the loader leaves them: the entries first, every slot after them empty.
    count = int(entries.size());
    for (int i = 0; i < wordlist::capacity; ++i)
        list[i] = i < count ? entries.at(i) : QString();
}

// The text of every box of the window but one.
QStringList otherBoxes(const writeideas& w, const QPlainTextEdit* except)
{
    QStringList texts;
    for (QPlainTextEdit* edit : {w.txtfirstwds, w.txtkeyword, w.txtsuggest, w.Txttypewindow})
        if (edit != except)
            texts << held(edit);
    for (QLineEdit* edit : {w.Txthours, w.txtmins, w.txtseconds})
        texts << edit->text();
    return texts;
}

} // namespace

class tst_GoPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void clickFillsOnlyItsBox_data();
    void clickFillsOnlyItsBox();
    void lilacDrawsAreSeparateWithAFrozenClock();

private:
    std::unique_ptr<writeideas> m_window;
};

// A main window as its load leaves it, without the splash: the prompts in the boxes, the gap
// set, one entry in each list. The timer stands still, so only the clicks change anything.
void tst_GoPictures::init()
{
    m_window = std::make_unique<writeideas>();
    writeideas& w = *m_window;
    w.Timer1->stop();
    w.state.gap = QStringLiteral("  ");
    w.txtfirstwds->setPlainText(QStringLiteral("Press go for first words or Titles"));
    w.txtkeyword->setPlainText(
        QStringLiteral("Press go for suggested words to include in your writing"));
    w.txtsuggest->setPlainText(QStringLiteral("Press go for ideas for subjects to write about"));
    w.Txttypewindow->setPlainText(QStringLiteral("My own story"));
    w.txtseconds->setText(QStringLiteral("5"));
    fill(w.state.firstwords, w.state.countfirst, {QStringLiteral("from the first words")});
    fill(w.state.otherwords, w.state.countother, {QStringLiteral("from the other words")});
    fill(w.state.suggestions, w.state.countsuggs, {QStringLiteral("from the subjects")});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

void tst_GoPictures::cleanup()
{
    m_window.reset();
}

void tst_GoPictures::clickFillsOnlyItsBox_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pick");

    const QString nbsp = QStringLiteral("\u00A0a\u00A0b\u00A0");
    QTest::newRow("pink empties its box when its list is empty")
        << QStringLiteral("pink") << QStringList() << QList<int>() << QString() << 0;
    QTest::newRow("blue empties its box when its list is empty")
        << QStringLiteral("blue") << QStringList() << QList<int>() << QString() << 0;
    QTest::newRow("lilac leaves exactly four spaces when its list is empty")
        << QStringLiteral("lilac") << QStringList() << QList<int>() << QStringLiteral("    ") << 0;
    QTest::newRow("pink shows the one entry of a one-entry list")
        << QStringLiteral("pink") << QStringList{QStringLiteral("The Last Lighthouse")}
        << QList<int>() << QStringLiteral("The Last Lighthouse") << 0;
    QTest::newRow("blue shows the one entry of a one-entry list")
        << QStringLiteral("blue") << QStringList{QStringLiteral("A letter you never sent")}
        << QList<int>() << QStringLiteral("A letter you never sent") << 0;
    QTest::newRow("lilac shows the one entry three times, two spaces apart")
        << QStringLiteral("lilac") << QStringList{QStringLiteral("lantern")} << QList<int>()
        << QStringLiteral("lantern  lantern  lantern") << 0;
    QTest::newRow("lilac joins three entries in the order drawn")
        << QStringLiteral("lilac")
        << QStringList{QStringLiteral("lantern"), QStringLiteral("whisper"),
                       QStringLiteral("copper")}
        << QList<int>{2, 0, 1} << QStringLiteral("copper  lantern  whisper") << 1;
    QTest::newRow("lilac begins with two spaces when an empty entry is drawn first")
        << QStringLiteral("lilac") << QStringList{QString(), QStringLiteral("w")}
        << QList<int>{0, 1, 1} << QStringLiteral("  w  w") << 1;
    QTest::newRow("lilac has four spaces in the middle when an empty entry is drawn second")
        << QStringLiteral("lilac") << QStringList{QString(), QStringLiteral("w")}
        << QList<int>{1, 0, 1} << QStringLiteral("w    w") << 1;
    QTest::newRow("lilac ends with two spaces when an empty entry is drawn third")
        << QStringLiteral("lilac") << QStringList{QString(), QStringLiteral("w")}
        << QList<int>{1, 1, 0} << QStringLiteral("w  w  ") << 0;
    QTest::newRow("pink puts markup and spaces in as plain text")
        << QStringLiteral("pink") << QStringList{QStringLiteral("  <b>Bold</b> &amp; \"so\"  ")}
        << QList<int>() << QStringLiteral("  <b>Bold</b> &amp; \"so\"  ") << 0;
    QTest::newRow("lilac joins entries of digits as text")
        << QStringLiteral("lilac") << QStringList{QStringLiteral("07"), QStringLiteral("1")}
        << QList<int>{0, 1, 0} << QStringLiteral("07  1  07") << 0;
    QTest::newRow("lilac keeps the no-break spaces of every entry")
        << QStringLiteral("lilac") << QStringList{nbsp} << QList<int>()
        << nbsp + QStringLiteral("  ") + nbsp + QStringLiteral("  ") + nbsp << 0;
    QTest::newRow("pink can draw slot 5000 of a full list")
        << QStringLiteral("pink") << numberedLines(5001) << QList<int>{5000}
        << QStringLiteral("line 5001") << 5000;
    QTest::newRow("blue can draw slot 0 of a full list")
        << QStringLiteral("blue") << numberedLines(5001) << QList<int>{0}
        << QStringLiteral("line 1") << 0;
}

void tst_GoPictures::clickFillsOnlyItsBox()
{
    QFETCH(QString, picture);
    QFETCH(QStringList, entries);
    QFETCH(QList<int>, draws);
    QFETCH(QString, text);
    QFETCH(int, pick);

    writeideas& w = *m_window;
    PictureButton* button = w.Imggopink;
    QPlainTextEdit* box = w.txtfirstwds;
    if (picture == QLatin1String("pink")) {
        fill(w.state.firstwords, w.state.countfirst, entries);
    } else if (picture == QLatin1String("lilac")) {
        button = w.Imggolilac;
        box = w.txtkeyword;
        fill(w.state.otherwords, w.state.countother, entries);
    } else {
        button = w.Imggoblue;
        box = w.txtsuggest;
        fill(w.state.suggestions, w.state.countsuggs, entries);
    }
    const std::optional<quint64> clock = clockDrawing(draws, int(entries.size()));
    QVERIFY(clock);
    w.randomDraw() = RandomDraw(frozenAt(*clock));
    w.state.pick = 4321;
    // Whatever the user typed into the box goes too.
    QTest::keyClicks(box, QStringLiteral(" typed by hand"));

    const QStringList others = otherBoxes(w, box);
    const MainWindowState before = w.state;

    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(held(box), text);
    QCOMPARE(w.state.pick, pick);

    QCOMPARE(otherBoxes(w, box), others);
    QCOMPARE(w.state.countfirst, before.countfirst);
    QCOMPARE(w.state.countother, before.countother);
    QCOMPARE(w.state.countsuggs, before.countsuggs);
    QVERIFY(w.state.firstwords == before.firstwords);
    QVERIFY(w.state.otherwords == before.otherwords);
    QVERIFY(w.state.suggestions == before.suggestions);
    QCOMPARE(w.state.secs, before.secs);
    QCOMPARE(w.state.mins, before.mins);
    QCOMPARE(w.state.hrs, before.hrs);
    QCOMPARE(w.state.timing, before.timing);
    QCOMPARE(w.state.savename, before.savename);
    QCOMPARE(w.state.gap, before.gap);
}

void tst_GoPictures::lilacDrawsAreSeparateWithAFrozenClock()
{
    // All three draws of a click, and every click, fall within one tick of a frozen clock; they
    // must still be separate draws, not one draw repeated.
    writeideas& w = *m_window;
    fill(w.state.otherwords, w.state.countother,
         {QStringLiteral("lantern"), QStringLiteral("whisper"), QStringLiteral("copper"),
          QStringLiteral("moss")});
    w.randomDraw() = RandomDraw(frozenAt(42));

    constexpr int clicks = 40;
    int threeAlike = 0;
    std::set<QString> texts;
    for (int i = 0; i < clicks; ++i) {
        QTest::mouseClick(w.Imggolilac, Qt::LeftButton);
        const QString text = held(w.txtkeyword);
        const QStringList words = text.split(QStringLiteral("  "));
        QCOMPARE(words.size(), 3);
        if (words.at(0) == words.at(1) && words.at(1) == words.at(2))
            ++threeAlike;
        texts.insert(text);
    }
    // Three alike happens by chance one click in sixteen.
    QVERIFY2(threeAlike < clicks / 4, qPrintable(QString::number(threeAlike)));
    QVERIFY(texts.size() > clicks / 2);
}

QTEST_MAIN(tst_GoPictures)
#include "tst_gopictures.moc"
