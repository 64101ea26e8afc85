// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The three word lists that ship beside the program: they load whole, hold enough distinct
// entries, and every entry shows uncut in its box at the font that the program uses.
#include "common/ui.h"
#include "suggest/wordlist.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <set>

namespace {

QString dataFile(const char* name)
{
    return QDir(QStringLiteral(BRELLIN_DATA_DIR)).filePath(QString::fromLatin1(name));
}

struct List
{
    std::unique_ptr<wordlist::Slots> entries = std::make_unique<wordlist::Slots>();
    wordlist::LoadResult result;

    QStringList toStringList() const
    {
        return QStringList(entries->begin(), entries->begin() + result.count);
    }
};

List loadShipped(const char* name)
{
    List list;
    list.result = wordlist::load(dataFile(name), *list.entries);
    return list;
}

// Why the text does not show whole in the box as the box lays it out, or an empty string when
// it does: every line must lie inside the box's viewport, and a line may only end where a line
// may break, never inside a word that is too wide for the box.
QString whyNotFits(QPlainTextEdit* box, const QString& text)
{
    box->setPlainText(text);
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    const QRect last = box->cursorRect(end);
    if (last.bottom() >= box->viewport()->height())
        return QStringLiteral("its last line ends %1 pixels down a viewport %2 high")
            .arg(last.bottom() + 1)
            .arg(box->viewport()->height());
    for (QTextBlock block = box->document()->firstBlock(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, block.text());
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            breaks.setPosition(line.textStart() + line.textLength());
            if (!breaks.isAtBoundary())
                return QStringLiteral("a word is broken after \"%1\"")
                    .arg(block.text().left(line.textStart() + line.textLength()));
        }
    }
    return QString();
}

} // namespace

class tst_ShippedLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadWholeAndDistinct_data();
    void loadWholeAndDistinct();
    void entriesFitTheirBoxes_data();
    void entriesFitTheirBoxes();
    void threeWidestOtherWordsFitTheirBox();
};

void tst_ShippedLists::loadWholeAndDistinct_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("atLeast");
    QTest::newRow("first words and titles") << QStringLiteral("firstwords.txt") << 1500;
    QTest::newRow("other words") << QStringLiteral("otherwords.txt") << 4000;
    QTest::newRow("suggested subjects") << QStringLiteral("suggestions.txt") << 1500;
}

void tst_ShippedLists::loadWholeAndDistinct()
{
    QFETCH(QString, name);
    QFETCH(int, atLeast);

    QFile file(dataFile(name.toLatin1().constData()));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray bytes = file.readAll();
    // UTF-8 with LF line ends, the last line ended too.
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(bytes.endsWith('\n'));
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    utf8.decode(bytes);
    QVERIFY(!utf8.hasError());

    const List list = loadShipped(name.toLatin1().constData());
    QCOMPARE(list.result.status, wordlist::LoadResult::Status::Ok);
    QVERIFY2(list.result.count >= atLeast, qPrintable(QString::number(list.result.count)));
    std::set<QString> seen;
    for (const QString& entry : list.toStringList()) {
        QVERIFY2(!entry.trimmed().isEmpty(), "an empty entry");
        QVERIFY2(seen.insert(entry).second, qPrintable(QStringLiteral("twice: ") + entry));
    }
}

void tst_ShippedLists::entriesFitTheirBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("box");
    QTest::newRow("first words fit the first-words box")
        << QStringLiteral("firstwords.txt") << QStringLiteral("txtfirstwds");
    QTest::newRow("subjects fit the subjects box")
        << QStringLiteral("suggestions.txt") << QStringLiteral("txtsuggest");
    QTest::newRow("each other word fits the other-words box")
        << QStringLiteral("otherwords.txt") << QStringLiteral("txtkeyword");
}

void tst_ShippedLists::entriesFitTheirBoxes()
{
    QFETCH(QString, name);
    QFETCH(QString, box);

    writeideas window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* edit = window.findChild<QPlainTextEdit*>(box);
    QVERIFY(edit);

    const List list = loadShipped(name.toLatin1().constData());
    QVERIFY(list.result.count > 0);
    QStringList tooBig;
    for (const QString& entry : list.toStringList()) {
        const QString why = whyNotFits(edit, entry);
        if (!why.isEmpty())
            tooBig << QStringLiteral("\"%1\": %2").arg(entry, why);
    }
    QVERIFY2(tooBig.isEmpty(),
             qPrintable(QStringLiteral("%1 entries do not fit:\n").arg(tooBig.size()) +
                        tooBig.join(u'\n')));
}

void tst_ShippedLists::threeWidestOtherWordsFitTheirBox()
{
    // A click may draw the same word three times, so the widest word three times over is the
    // most that the box must hold: any other three words, each no wider, fit where it fits.
    writeideas window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const List list = loadShipped("otherwords.txt");
    QStringList words = list.toStringList();
    QVERIFY(!words.isEmpty());
    const QFontMetricsF metrics(named<QPlainTextEdit>(&window, "txtkeyword")->font());
    std::sort(words.begin(), words.end(), [&metrics](const QString& a, const QString& b) {
        return metrics.horizontalAdvance(a) > metrics.horizontalAdvance(b);
    });
    const QString gap = QStringLiteral("  ");
    const QString widest = words.at(0);
    const QString thrice = widest + gap + widest + gap + widest;
    QString why = whyNotFits(named<QPlainTextEdit>(&window, "txtkeyword"), thrice);
    QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("\"%1\": %2").arg(thrice, why)));
    if (words.size() >= 3) {
        const QString three = words.at(0) + gap + words.at(1) + gap + words.at(2);
        why = whyNotFits(named<QPlainTextEdit>(&window, "txtkeyword"), three);
        QVERIFY2(why.isEmpty(), qPrintable(QStringLiteral("\"%1\": %2").arg(three, why)));
    }
}

QTEST_MAIN(tst_ShippedLists)
#include "tst_shippedlists.moc"
