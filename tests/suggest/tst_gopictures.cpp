// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The three GO pictures, clicked on the real main window: what each puts into its box, the
// first and the last slot of every list, the edge cases of the lists, and that nothing else
// changes.
#define QTEST_QPA_MOUSE_HANDLING // clicks go through the window, to whatever lies on top there
#include "common/files.h"
#include "common/frozenclock.h"
#include "common/ui.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <cmath>
#include <memory>
#include <set>

namespace {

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

// The largest value the draw can give, the last float below 1.
const float top = std::nextafter(1.0f, 0.0f);

// The text of every box of the window but one.
QStringList otherBoxes(const Ui& ui, const QPlainTextEdit* except)
{
    QStringList texts;
    for (QPlainTextEdit* edit : {ui.txtfirstwds, ui.txtkeyword, ui.txtsuggest, ui.Txttypewindow})
        if (edit != except)
            texts << held(edit);
    for (QLineEdit* edit : {ui.Txthours, ui.txtmins, ui.txtseconds})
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
    void everyPictureReachesTheFirstAndTheLastSlot_data();
    void everyPictureReachesTheFirstAndTheLastSlot();
    void lilacDrawsAreSeparateWithAFrozenClock();
    void eachGoIsOneStepOfItsBoxsUndo_data();
    void eachGoIsOneStepOfItsBoxsUndo();

private:
    // Puts the list into its picture's word list, read as the program reads it at start.
    void load(const QString& picture, const QStringList& entries);
    PictureButton* button(const QString& picture) const;
    QPlainTextEdit* box(const QString& picture) const;

    std::unique_ptr<writeideas> m_window;
    std::unique_ptr<Ui> m_ui;
};

// A main window as its load leaves it, without the splash: the prompts in the boxes and the gap
// set. The timer stands still, so only the clicks change anything.
void tst_GoPictures::init()
{
    m_window = std::make_unique<writeideas>();
    m_ui = std::make_unique<Ui>(m_window.get());
    const Ui& ui = *m_ui;
    ui.Timer1->stop();
    ui.suggester->setGap(QStringLiteral("  "));
    ui.suggester->writePrompts();
    ui.Txttypewindow->setPlainText(QStringLiteral("My own story"));
    ui.txtseconds->setText(QStringLiteral("5"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_GoPictures::cleanup()
{
    m_ui.reset();
    m_window.reset();
}

void tst_GoPictures::load(const QString& picture, const QStringList& entries)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QByteArray bytes;
    for (const QString& entry : entries)
        bytes += entry.toUtf8() + "\r\n";
    for (const char* name : {"firstwords.txt", "otherwords.txt", "suggestions.txt"})
        QVERIFY(writeFile(dir.filePath(QString::fromLatin1(name)), bytes));
    QVERIFY(QDir::setCurrent(dir.path()));
    if (picture == QLatin1String("pink"))
        m_ui->suggester->grabfirstword();
    else if (picture == QLatin1String("lilac"))
        m_ui->suggester->grabotherword();
    else
        m_ui->suggester->grabsuggs();
    QDir::setCurrent(previous);
    QVERIFY(m_ui->suggester->loadProblems().isEmpty());
}

PictureButton* tst_GoPictures::button(const QString& picture) const
{
    if (picture == QLatin1String("pink"))
        return m_ui->Imggopink;
    return picture == QLatin1String("lilac") ? m_ui->Imggolilac : m_ui->Imggoblue;
}

QPlainTextEdit* tst_GoPictures::box(const QString& picture) const
{
    if (picture == QLatin1String("pink"))
        return m_ui->txtfirstwds;
    return picture == QLatin1String("lilac") ? m_ui->txtkeyword : m_ui->txtsuggest;
}

void tst_GoPictures::clickFillsOnlyItsBox_data()
{
    // The values are what the draw gives, in turn; r among n entries draws slot floor(r * n).
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<float>>("values");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pick");

    const QString nbsp = QStringLiteral("\u00A0a\u00A0b\u00A0");
    const QList<float> zero{0.0f};
    QTest::newRow("pink empties its box when its list is empty")
        << QStringLiteral("pink") << QStringList() << zero << QString() << 0;
    QTest::newRow("blue empties its box when its list is empty")
        << QStringLiteral("blue") << QStringList() << QList<float>{top} << QString() << 0;
    QTest::newRow("lilac leaves exactly four spaces when its list is empty")
        << QStringLiteral("lilac") << QStringList() << zero << QStringLiteral("    ") << 0;
    QTest::newRow("lilac shows the one entry three times, two spaces apart")
        << QStringLiteral("lilac") << QStringList{QStringLiteral("lantern")}
        << QList<float>{0.0f, 0.5f, top} << QStringLiteral("lantern  lantern  lantern") << 0;
    QTest::newRow("lilac joins three entries in the order drawn")
        << QStringLiteral("lilac")
        << QStringList{QStringLiteral("lantern"), QStringLiteral("whisper"),
                       QStringLiteral("copper")}
        << QList<float>{0.9f, 0.1f, 0.5f} << QStringLiteral("copper  lantern  whisper") << 1;
    QTest::newRow("lilac never draws the blank lines of its list")
        << QStringLiteral("lilac")
        << QStringList{QStringLiteral("lantern"), QString(), QStringLiteral(" \t "),
                       QStringLiteral("copper"), QString()}
        << QList<float>{0.0f, top, 0.5f} << QStringLiteral("lantern  copper  copper") << 1;
    QTest::newRow("blue never draws the blank lines of its list")
        << QStringLiteral("blue") << QStringList{QString(), QStringLiteral("A storm"), QString()}
        << QList<float>{0.0f} << QStringLiteral("A storm") << 0;
    QTest::newRow("pink puts markup and spaces in as plain text")
        << QStringLiteral("pink") << QStringList{QStringLiteral("  <b>Bold</b> &amp; \"so\"  ")}
        << zero << QStringLiteral("  <b>Bold</b> &amp; \"so\"  ") << 0;
    QTest::newRow("lilac joins entries of digits as text")
        << QStringLiteral("lilac") << QStringList{QStringLiteral("07"), QStringLiteral("1")}
        << QList<float>{0.4f, 0.6f, 0.0f} << QStringLiteral("07  1  07") << 0;
    QTest::newRow("lilac keeps the no-break spaces of every entry")
        << QStringLiteral("lilac") << QStringList{nbsp} << zero
        << nbsp + QStringLiteral("  ") + nbsp + QStringLiteral("  ") + nbsp << 0;
}

void tst_GoPictures::clickFillsOnlyItsBox()
{
    QFETCH(QString, picture);
    QFETCH(QStringList, entries);
    QFETCH(QList<float>, values);
    QFETCH(QString, text);
    QFETCH(int, pick);

    const Ui& ui = *m_ui;
    load(picture, entries);
    ui.suggester->randomDraw() = RandomDraw::returning(values);
    // Whatever the user typed into the box goes too.
    QTest::keyClicks(box(picture), QStringLiteral(" typed by hand"));
    const QStringList others = otherBoxes(ui, box(picture));

    QTest::mouseClick(button(picture), Qt::LeftButton);

    QCOMPARE(held(box(picture)), text);
    QCOMPARE(ui.suggester->pick(), pick);
    QCOMPARE(otherBoxes(ui, box(picture)), others);
    QCOMPARE(ui.suggester->gap(), QStringLiteral("  "));
    QVERIFY(!ui.stopwatch->isRunning());
}

void tst_GoPictures::everyPictureReachesTheFirstAndTheLastSlot_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("entries");
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("slot");

    for (const char* picture : {"pink", "lilac", "blue"}) {
        // clang-format off
        const struct { int entries; float value; int slot; } rows[] = {
            {1, 0.0f, 0}, {1, top, 0},
            {2, 0.0f, 0}, {2, top, 1},
            {5001, 0.0f, 0}, {5001, top, 5000},
        };
        // clang-format on
        for (const auto& row : rows)
            QTest::addRow("%s, %d entries, draw %s: slot %d", picture, row.entries,
                          row.value == 0.0f ? "0" : "just below 1", row.slot)
                << QString::fromLatin1(picture) << row.entries << row.value << row.slot;
    }
}

void tst_GoPictures::everyPictureReachesTheFirstAndTheLastSlot()
{
    QFETCH(QString, picture);
    QFETCH(int, entries);
    QFETCH(float, value);
    QFETCH(int, slot);

    load(picture, numberedLines(entries));
    m_ui->suggester->randomDraw() = RandomDraw::returning({value});

    QTest::mouseClick(button(picture), Qt::LeftButton);

    const QString line = QStringLiteral("line %1").arg(slot + 1);
    const QString text = picture == QLatin1String("lilac")
                             ? line + QStringLiteral("  ") + line + QStringLiteral("  ") + line
                             : line;
    QCOMPARE(held(box(picture)), text);
    QCOMPARE(m_ui->suggester->pick(), slot);
}

void tst_GoPictures::lilacDrawsAreSeparateWithAFrozenClock()
{
    // All three draws of a click, and every click, fall within one tick of a frozen clock; they
    // must still be separate draws, not one draw repeated.
    load(QStringLiteral("lilac"), {QStringLiteral("lantern"), QStringLiteral("whisper"),
                                   QStringLiteral("copper"), QStringLiteral("moss")});
    m_ui->suggester->randomDraw() = RandomDraw(frozenAt(42));

    constexpr int clicks = 40;
    int threeAlike = 0;
    std::set<QString> texts;
    for (int i = 0; i < clicks; ++i) {
        QTest::mouseClick(m_ui->Imggolilac, Qt::LeftButton);
        const QString text = held(m_ui->txtkeyword);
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

void tst_GoPictures::eachGoIsOneStepOfItsBoxsUndo_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("pink GO") << QStringLiteral("pink");
    QTest::newRow("lilac GO, three words a step") << QStringLiteral("lilac");
    QTest::newRow("turquoise GO") << QStringLiteral("blue");
}

void tst_GoPictures::eachGoIsOneStepOfItsBoxsUndo()
{
    QFETCH(QString, picture);
    load(picture, {QStringLiteral("lantern"), QStringLiteral("whisper"), QStringLiteral("copper")});
    // Each GO draws another slot: the first, the middle, the last.
    const int draws = picture == QLatin1String("lilac") ? 3 : 1;
    QList<float> values;
    for (float value : {0.0f, 0.4f, top})
        values << QList<float>(draws, value);
    m_ui->suggester->randomDraw() = RandomDraw::returning(values);
    QPlainTextEdit* into = box(picture);
    // Writing typed into the box, which a GO then replaces, three times over.
    into->setFocus();
    QTest::keyClick(into, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(into, QStringLiteral("two hundred and seventy characters of my own"));
    QStringList shown{held(into)};
    for (int go = 0; go < 3; ++go) {
        QTest::mouseClick(button(picture), Qt::LeftButton);
        shown << held(into);
    }
    QCOMPARE(QSet<QString>(shown.begin(), shown.end()).size(), 4);

    // Ctrl+Z goes back one GO at a time, to the typed writing exactly.
    for (int step = 3; step > 0; --step) {
        QTest::keyClick(into, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(held(into), shown.at(step - 1));
    }
    // Ctrl+Shift+Z and Ctrl+Y redo.
    QTest::keyClick(into, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(held(into), shown.at(1));
    QTest::keyClick(into, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(held(into), shown.at(2));
}

QTEST_MAIN(tst_GoPictures)
#include "tst_gopictures.moc"
