// The main window's face: every control where the table puts it, stacked and tabbed as the
// user expects, and staying put whatever happens to the window.
#include "common/appfixture.h"

#include "app/board.h"
#include "app/controltable.h"
#include "app/picturebutton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

class TestLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controlsStandWhereTheTableSays();
    void windowHasCaptionMenusAndButtons();
    void nothingMovesWhenWindowIsResized();
    void picturesLieAboveTheCaptionsTheyOverlap_data();
    void picturesLieAboveTheCaptionsTheyOverlap();
    void onlyWritingPadPicturesHaveTooltips();
    void tabVisitsTextBoxesInOrderAndBack();
    void captionsShowUncut();
    void onlyTypingBoxScrolls();
};

void TestLayout::controlsStandWhereTheTableSays()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    for (const ControlRow& row : mainWindowControls()) {
        auto* widget = main->board->findChild<QWidget*>(QString::fromLatin1(row.name));
        QVERIFY2(widget, row.name);
        QCOMPARE(widget->geometry(), row.rect);
        if (row.kind != ControlKind::Picture) {
            QCOMPARE(widget->font().pointSizeF(), row.pointSize);
            QCOMPARE(widget->font().bold(), row.bold);
            QVERIFY(!widget->font().italic());
        }
        if (row.kind == ControlKind::Picture) {
            QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
            // Pictures shown at their own size are exactly as large as the picture.
            auto* picture = static_cast<PictureButton*>(widget);
            if (!row.stretch)
                QCOMPARE(picture->pixmap().size(), row.rect.size());
        }
        if (row.kind == ControlKind::Label)
            QCOMPARE(static_cast<QLabel*>(widget)->text(), QString::fromLatin1(row.text));
    }
    QCOMPARE(main->Label1->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(main->Lbltimer->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::WindowText));
    QVERIFY(!main->Lblsug->autoFillBackground());
}

void TestLayout::windowHasCaptionMenusAndButtons()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    QCOMPARE(main->windowTitle(), QStringLiteral("Brellin"));
    QVERIFY(main->isMaximized());
    const Qt::WindowFlags flags = main->windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);

    const QList<QAction*> items = main->menuBar()->actions();
    QCOMPARE(items.size(), 3);
    const QStringList captions = {QStringLiteral("&Help"), QStringLiteral("&Bugreport"),
                                  QStringLiteral("&About")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items[i]->text(), captions[i]);
        QVERIFY(!items[i]->menu());
        QVERIFY(items[i]->isEnabled() && items[i]->isVisible() && !items[i]->isChecked());
        QVERIFY(items[i]->shortcut().isEmpty());
    }
    QCOMPARE(main->Timer1->interval(), 1000);
    QVERIFY(main->Timer1->isActive());
}

void TestLayout::nothingMovesWhenWindowIsResized()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    main->showNormal();
    for (const QSize& size : {QSize(500, 300), QSize(1600, 1000)}) {
        main->resize(size);
        QCoreApplication::processEvents();
        for (const ControlRow& row : mainWindowControls())
            QCOMPARE(main->board->findChild<QWidget*>(QString::fromLatin1(row.name))->geometry(),
                     row.rect);
    }
    // The background is painted at its own size in the top-left corner, the face colour beyond.
    main->resize(1200, 900);
    QCoreApplication::processEvents();
    const QImage face = main->board->grab().toImage();
    QCOMPARE(face.pixelColor(1100, 300), main->board->palette().color(QPalette::Window));
    QVERIFY(face.pixelColor(1000, 300) != main->board->palette().color(QPalette::Window));
}

void TestLayout::picturesLieAboveTheCaptionsTheyOverlap_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("point");
    QTest::newRow("TIMER ON over the foot of \"Time yourself!\"")
        << QStringLiteral("Imgwatch") << QPoint(150, 450);
    QTest::newRow("ZERO TIMER over the foot of \"Time yourself!\"")
        << QStringLiteral("Imgzero") << QPoint(230, 450);
    QTest::newRow("lilac GO over the end of \"Other words\"")
        << QStringLiteral("Imggolilac") << QPoint(165, 210);
    QTest::newRow("pink GO over the end of \"First words/Titles\"")
        << QStringLiteral("Imggopink") << QPoint(162, 95);
}

void TestLayout::picturesLieAboveTheCaptionsTheyOverlap()
{
    QFETCH(QString, picture);
    QFETCH(QPoint, point);
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    QCOMPARE(main->board->childAt(point)->objectName(), picture);

    // And a real click there reaches it: TIMER ON starts the stopwatch.
    if (picture == QLatin1String("Imgwatch")) {
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QTest::mouseClick(main->board, Qt::LeftButton, {}, point);
        QTest::mouseClick(main->board->childAt(point), Qt::LeftButton);
        QCOMPARE(main->state.timing, qint16(1));
        QCOMPARE(main->board->childAt(point), main->Imgwatchoff);
    }
}

void TestLayout::onlyWritingPadPicturesHaveTooltips()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    QCOMPARE(main->Imgsave->toolTip(), QStringLiteral("lets you save as a text file"));
    QCOMPARE(main->Imgcopy->toolTip(),
             QStringLiteral("copies your work to the clipboard for you to paste somewhere else"));
    QCOMPARE(main->Imgerase->toolTip(), QStringLiteral("erases your work from the typing window"));
    for (PictureButton* picture : {main->Imgzero, main->Imgexit, main->Imgwatch, main->Imgwatchoff,
                                   main->Imggopink, main->Imggolilac, main->Imggoblue})
        QVERIFY2(picture->toolTip().isEmpty(), qPrintable(picture->objectName()));
}

void TestLayout::tabVisitsTextBoxesInOrderAndBack()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    QCOMPARE(QApplication::focusWidget(), main->txtfirstwds);

    const QList<QWidget*> forward = {main->txtkeyword, main->txtsuggest, main->Txttypewindow,
                                     main->txtseconds, main->txtmins,    main->Txthours,
                                     main->txtfirstwds};
    for (QWidget* expected : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
    // Tab in a multi-line box moves on; it types no tab character.
    QVERIFY(!main->txtfirstwds->toPlainText().contains(u'\t'));
    QVERIFY(!main->Txttypewindow->toPlainText().contains(u'\t'));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), main->Txthours);
}

void TestLayout::captionsShowUncut()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    for (QLabel* label :
         {main->Label1, main->Lbltimer, main->Lblsug, main->Lblkeywds, main->Lblfirstwds}) {
        const QFontMetrics metrics(label->font());
        const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 1000),
                                                  Qt::TextWordWrap, label->text());
        QVERIFY2(needed.width() <= label->width(), qPrintable(label->objectName()));
        // The inked part of the last line must lie inside the label.
        const int lines = needed.height() / metrics.lineSpacing();
        const int inkBottom = (lines - 1) * metrics.lineSpacing() + metrics.ascent() +
                              metrics.tightBoundingRect(label->text()).bottom();
        QVERIFY2(inkBottom <= label->height(), qPrintable(label->objectName()));
    }
    const QFontMetrics metrics(main->Lblsug->font());
    const QRect twoLines = metrics.boundingRect(QRect(0, 0, main->Lblsug->width(), 1000),
                                                Qt::TextWordWrap, main->Lblsug->text());
    QCOMPARE(twoLines.height() / metrics.lineSpacing(), 2);
}

void TestLayout::onlyTypingBoxScrolls()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    QCOMPARE(main->Txttypewindow->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(main->Txttypewindow->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(main->Txttypewindow->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    for (QPlainTextEdit* box : {main->txtfirstwds, main->txtkeyword, main->txtsuggest}) {
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }
    // A long line wraps: it takes more than one line and never scrolls sideways.
    main->Txttypewindow->setPlainText(
        QString(400, u'w').replace(QStringLiteral("wwwww"), QStringLiteral("word ")));
    QCoreApplication::processEvents();
    QCOMPARE(main->Txttypewindow->horizontalScrollBar()->maximum(), 0);
    QVERIFY(main->Txttypewindow->document()->firstBlock().layout()->lineCount() > 1);
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
