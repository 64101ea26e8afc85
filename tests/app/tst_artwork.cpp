// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Every picture that the program shows is embedded, decodes, and has its exact size.
#include <QImage>
#include <QImageReader>
#include <QtTest>

class tst_Artwork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picturesDecodeAtTheirSizes_data();
    void picturesDecodeAtTheirSizes();
    void iconsDecodeAtTheirSizes();
};

void tst_Artwork::picturesDecodeAtTheirSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("background") << QStringLiteral("background") << QSize(1022, 722);
    QTest::newRow("splash") << QStringLiteral("splash") << QSize(300, 300);
    // Each row pairs a resource base name with the size its picture must decode at.
    QTest::newRow("ZERO TIMER") << QStringLiteral("zerotimer") << QSize(61, 44);
    QTest::newRow("SAVE TO FILE") << QStringLiteral("savetofile") << QSize(159, 34);
    QTest::newRow("COPY") << QStringLiteral("copy") << QSize(159, 35);
    QTest::newRow("ERASE") << QStringLiteral("erase") << QSize(149, 37);
    QTest::newRow("EXIT") << QStringLiteral("exit") << QSize(111, 53);
    QTest::newRow("TIMER OFF") << QStringLiteral("timeroff") << QSize(109, 44);
    QTest::newRow("TIMER ON") << QStringLiteral("timeron") << QSize(109, 44);
    QTest::newRow("pink GO") << QStringLiteral("gopink") << QSize(37, 35);
    QTest::newRow("lilac GO") << QStringLiteral("golilac") << QSize(37, 33);
    QTest::newRow("turquoise GO") << QStringLiteral("goblue") << QSize(37, 35);
}

void tst_Artwork::picturesDecodeAtTheirSizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    // The ":/" prefix reads the picture embedded in the program, so a file missing from the
    // resources fails here.
    const QString path = QStringLiteral(":/assets/%1.jpg").arg(name);
    QImageReader reader(path);
    // format() reports the decoder the reader chose, so the data itself must be JPEG.
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage picture = reader.read();
    QVERIFY2(!picture.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(picture.size(), size);

    // Each picture also has an @2x twin at exactly twice each side, such as 122 by 88 for
    // zerotimer's 61 by 44.
    const QImage large(QStringLiteral(":/assets/%1@2x.jpg").arg(name));
    QCOMPARE(large.size(), size * 2);
}

void tst_Artwork::iconsDecodeAtTheirSizes()
{
    // The program carries the small sizes for its windows; the install ships them all.
    for (int size : {16, 32, 48}) {
        const QImage icon(QStringLiteral(":/assets/icons/brellin-%1.png").arg(size));
        QCOMPARE(icon.size(), QSize(size, size));
    }
    for (int size : {16, 32, 48, 64, 128, 256}) {
        // Read from the assets directory on disk rather than the resources, covering all six sizes
        // up to 256.
        const QImage icon(QStringLiteral(BRELLIN_ASSETS_DIR "/icons/brellin-%1.png").arg(size));
        QCOMPARE(icon.size(), QSize(size, size));
    }
    const QImage small(QStringLiteral(":/assets/icons/brellin-16.png"));
    // The 16-pixel icon must be stored as an 8-bit indexed image of at most 16 colours.
    QCOMPARE(small.format(), QImage::Format_Indexed8);
    QVERIFY(small.colorCount() <= 16);
}

QTEST_MAIN(tst_Artwork)
#include "tst_artwork.moc"
