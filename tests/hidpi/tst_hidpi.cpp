// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// On a 200% screen every picture is drawn from its double-size artwork at its usual logical
// size, so nothing is blurred by scaling up.
#include "app/board.h"
#include "app/frmsplash.h"
#include "app/writeideas.h"
#include "common/picturebutton.h"
#include "help/frmhelp.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

#include <memory>

// Every slot runs under the scale factor of 2 that main sets, so each widget built here reports a
// device pixel ratio of 2 without ever being shown.
class tst_HiDpi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void loadPicksTheDoubleSizePicture_data();
    void loadPicksTheDoubleSizePicture();
    void everyPictureButtonHoldsItsDoubleSizePicture();
    void picturesAreDrawnPixelForPixel_data();
    void picturesAreDrawnPixelForPixel();
};

// Each row gives a resource, the screen ratio passed to Artwork::load, and the pixel size and
// ratio the result must have. The exit picture is 111x53 logically, so at 1.5, 2 and 3 alike it
// comes back as the 222x106 double-size file at ratio 2. The 32x32 icon has no @2x sibling, so at
// 2 it stays 32x32 at ratio 1.
void tst_HiDpi::loadPicksTheDoubleSizePicture_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<qreal>("screenRatio");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<qreal>("pictureRatio");

    const QString exit = QStringLiteral(":/assets/exit.jpg");
    QTest::newRow("at 100% the picture itself") << exit << 1.0 << QSize(111, 53) << 1.0;
    QTest::newRow("at 200% the double-size picture") << exit << 2.0 << QSize(222, 106) << 2.0;
    QTest::newRow("at 150% the double-size picture, drawn smaller")
        << exit << 1.5 << QSize(222, 106) << 2.0;
    QTest::newRow("at 300% still the double-size picture, the largest there is")
        << exit << 3.0 << QSize(222, 106) << 2.0;
    QTest::newRow("a picture without a double-size one keeps its own size")
        << QStringLiteral(":/assets/icons/brellin-32.png") << 2.0 << QSize(32, 32) << 1.0;
}

void tst_HiDpi::loadPicksTheDoubleSizePicture()
{
    QFETCH(QString, resource);
    QFETCH(qreal, screenRatio);
    QFETCH(QSize, pixels);
    QFETCH(qreal, pictureRatio);
    const QPixmap picture = Artwork::load(resource, screenRatio);
    QCOMPARE(picture.size(), pixels);
    QCOMPARE(picture.devicePixelRatio(), pictureRatio);
    // Whatever the density, the picture covers the same part of the window.
    QCOMPARE(picture.deviceIndependentSize().toSize(), QPixmap(resource).size());
}

void tst_HiDpi::everyPictureButtonHoldsItsDoubleSizePicture()
{
    writeideas window;
    Frmhelp help;
    // Confirms the scale factor from main took hold; at ratio 1 the pixmaps compared below would
    // be the small ones.
    QCOMPARE(window.devicePixelRatioF(), 2.0);
    const auto pictures =
        window.findChildren<PictureButton*>() + help.findChildren<PictureButton*>();
    QCOMPARE(pictures.size(), 11);
    for (PictureButton* button : pictures) {
        QString large = button->resource();
        large.insert(large.lastIndexOf(u'.'), QStringLiteral("@2x"));
        const QPixmap& drawn = button->pixmap();
        // The button's object name goes into the failure message, so the failing button is named.
        QVERIFY2(drawn.devicePixelRatio() == 2.0, qPrintable(button->objectName()));
        QCOMPARE(drawn.size(), QImage(large).size());
    }
}

void tst_HiDpi::picturesAreDrawnPixelForPixel_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("pink GO") << QStringLiteral("gopink");
    QTest::newRow("lilac GO") << QStringLiteral("golilac");
    QTest::newRow("turquoise GO") << QStringLiteral("goblue");
    QTest::newRow("the help window's EXIT") << QStringLiteral("exit");
    QTest::newRow("the splash") << QStringLiteral("splash");
    QTest::newRow("the background") << QStringLiteral("background");
}

// Each of these is drawn at its natural size, so at 200% the screen's pixels are exactly those
// of the double-size picture; a small picture scaled up would differ.
void tst_HiDpi::picturesAreDrawnPixelForPixel()
{
    QFETCH(QString, picture);
    // Converted so that it has the same RGB32 format as the render target built below.
    const QImage expected = QImage(QStringLiteral(":/assets/%1@2x.jpg").arg(picture))
                                .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!expected.isNull());
    QCOMPARE(expected.devicePixelRatio(), 2.0); // Qt reads it off the @2x in the name
    // Half the double-size pixels, e.g. 222x106 gives 111x53, the area the widget must fill.
    const QSize logical = expected.size() / 2;

    // owner keeps the top-level window alive for the whole slot, while widget may point to a child
    // button inside it.
    std::unique_ptr<QWidget> owner;
    QWidget* widget = nullptr;
    if (picture == QLatin1StringView("splash")) {
        owner = std::make_unique<frmSplash>();
        widget = owner.get();
    } else if (picture == QLatin1StringView("background")) {
        owner = std::make_unique<Board>();
        // Resized so that the region rendered below is exactly the background's logical size.
        owner->resize(logical);
        widget = owner.get();
    } else if (picture == QLatin1StringView("exit")) {
        owner = std::make_unique<Frmhelp>();
        widget = owner->findChild<PictureButton*>(QStringLiteral("Image1"));
    } else {
        owner = std::make_unique<writeideas>();
        widget = owner->findChild<PictureButton*>(QStringLiteral("Img") + picture);
    }
    // findChild returns null when no button has that name, e.g. "Imggopink" for the row "gopink".
    QVERIFY(widget);
    QCOMPARE(widget->devicePixelRatioF(), 2.0);

    // The target has the double-size pixel count and ratio 2, so the widget paints in logical
    // coordinates into twice as many pixels. The black fill gives any pixel the widget leaves
    // unpainted a known value.
    QImage screen(expected.size(), QImage::Format_RGB32);
    screen.setDevicePixelRatio(2.0);
    screen.fill(Qt::black);
    // The region is clipped to the logical rectangle. Without DrawChildren only the widget's own
    // painting reaches the image.
    widget->render(&screen, QPoint(), QRegion(QRect(QPoint(), logical)),
                   QWidget::DrawWindowBackground);
    QCOMPARE(screen, expected);
}

int main(int argc, char** argv)
{
    // A 200% screen, whatever the machine that runs the test has.
    qputenv("QT_SCALE_FACTOR", "2");
    // The variable must be set before QApplication is built, because the scale factor is read when
    // the application starts.
    QApplication app(argc, argv);
    tst_HiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
