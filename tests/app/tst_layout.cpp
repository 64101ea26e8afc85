// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's face: every control where the design puts it, stacked and tabbed as the
// user expects, and staying put whatever happens to the window.
#include "common/appfixture.h"
#include "common/ui.h"

#include "common/picturebutton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The window's controls, written down here from the window's design and not from the program's
// own table, so that a wrong number there cannot pass: place and size in pixels, kind, font size
// and weight, tab index (text boxes), text (labels), tooltip and picture size (pictures). In
// stacking order: a text box lies above every picture and label, and among pictures and labels,
// and among text boxes, an earlier row lies above a later one.
struct Control
{
    // Object name, looked up among the board's direct children.
    const char* name;
    const char* kind; // "line", "box", "scrolled box", "label", "picture" or "stretched picture"
    // Geometry relative to the board, compared exactly.
    QRect rect;
    // Font point size; left 0 for pictures, whose fonts are not checked.
    qreal points = 0;
    bool bold = false;
    // Zero or more marks the row as a text box and gives its place in the tab order.
    int tabIndex = -1;
    const char* text = nullptr;
    // Left null where the control has no tooltip; it then converts to an empty string and must
    // match an empty tooltip.
    const char* toolTip = nullptr;
    // Size of the pixmap itself before any stretching, such as Imgsave's 159 by 34 drawn in a 143
    // by 35 control.
    QSize picture = {};
};

// clang-format off
const Control designed[] = {
    {"Txthours", "line", {144, 496, 33, 33}, 18, true, 10},
    {"txtmins", "line", {176, 496, 33, 33}, 18, true, 8},
    {"txtseconds", "line", {208, 496, 33, 33}, 18, true, 7},
    {"Txttypewindow", "scrolled box", {344, 24, 401, 449}, 12, true, 6},
    {"txtsuggest", "box", {24, 240, 249, 65}, 9.75, true, 2},
    {"txtkeyword", "box", {24, 136, 249, 49}, 9.75, true, 1},
    {"txtfirstwds", "box", {24, 16, 249, 57}, 9.75, true, 0},
    {"Imgzero", "stretched picture", {216, 440, 45, 44}, 0, false, -1, nullptr, nullptr, {61, 44}},
    {"Label1", "label", {144, 528, 129, 25}, 8.25, true, -1, "Hour   Min    Sec"},
    {"Imgsave", "stretched picture", {632, 504, 143, 35}, 0, false, -1, nullptr,
     "lets you save as a text file", {159, 34}},
    {"Imgcopy", "stretched picture", {472, 504, 159, 35}, 0, false, -1, nullptr,
     "copies your work to the clipboard for you to paste somewhere else", {159, 35}},
    {"Imgerase", "stretched picture", {320, 504, 149, 37}, 0, false, -1, nullptr,
     "erases your work from the typing window", {149, 37}},
    {"Imgexit", "stretched picture", {16, 488, 105, 53}, 0, false, -1, nullptr, nullptr, {111, 53}},
    {"Imgwatchoff", "stretched picture", {136, 440, 77, 44}, 0, false, -1, nullptr, nullptr, {109, 44}},
    {"Imgwatch", "stretched picture", {136, 440, 77, 44}, 0, false, -1, nullptr, nullptr, {109, 44}},
    {"Imggopink", "picture", {160, 88, 37, 35}, 0, false, -1, nullptr, nullptr, {37, 35}},
    {"Imggolilac", "picture", {160, 200, 37, 33}, 0, false, -1, nullptr, nullptr, {37, 33}},
    {"Imggoblue", "picture", {160, 320, 37, 35}, 0, false, -1, nullptr, nullptr, {37, 35}},
    {"Lbltimer", "label", {136, 408, 161, 57}, 13.5, false, -1, "Time yourself!"},
    {"Lblsug", "label", {16, 312, 105, 41}, 12, true, -1, "Suggested subjects"},
    {"Lblkeywds", "label", {16, 192, 153, 41}, 12, true, -1, "Other words"},
    {"Lblfirstwds", "label", {16, 88, 145, 17}, 12, true, -1, "First words/Titles"},
};
// clang-format on

bool isTextBox(const Control& control)
{
    // Only text box rows set a tab index; labels and pictures keep the default -1.
    return control.tabIndex >= 0;
}

// How far the picture a widget shows lies from the given picture, on average over its pixels.
double distance(const QImage& shown, const QImage& expected)
{
    // Sums the absolute red, green and blue differences over every pixel of shown and divides by
    // the pixel count: 0 means identical, 765 is the most possible, and alpha is ignored; expected
    // must be at least the size of shown.
    double sum = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor a = shown.pixelColor(x, y), b = expected.pixelColor(x, y);
            sum += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue());
        }
    return sum / (shown.width() * shown.height());
}

} // namespace

// Each test starts the program through its own AppFixture and checks the window it gets against
// the designed table.
class tst_Layout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void controlsStandAsDesigned_data();
    void controlsStandAsDesigned();
    void stackingAndTabOrderFollowTheDesign();
    void windowHasCaptionMenusAndButtons();
    void nothingMovesWhenWindowIsResized();
    void picturesLieAboveTheCaptionsTheyOverlap_data();
    void picturesLieAboveTheCaptionsTheyOverlap();
    void tabVisitsTextBoxesInOrderAndBack();
    void captionsShowUncut();
    void onlyTypingBoxScrolls();
};

// One row for each designed control, named after it and carrying its index into designed.
void tst_Layout::controlsStandAsDesigned_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(designed)); ++row)
        QTest::newRow(designed[row].name) << row;
}

void tst_Layout::controlsStandAsDesigned()
{
    QFETCH(int, row);
    const Control& control = designed[row];
    const QString kind = QString::fromLatin1(control.kind);
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    // Only direct children: the control must lie on the board itself, not inside another widget.
    QWidget* widget = ui.board->findChild<QWidget*>(QString::fromLatin1(control.name),
                                                    Qt::FindDirectChildrenOnly);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), control.rect);
    // A row with no tooltip requires an empty one.
    QCOMPARE(widget->toolTip(), QString::fromLatin1(control.toolTip));

    // Both picture kinds end in "picture".
    if (kind.endsWith(QLatin1String("picture"))) {
        auto* picture = qobject_cast<PictureButton*>(widget);
        QVERIFY(picture);
        // Pictures never take focus, so Tab passes over them.
        QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
        // Compared at device-independent size, so a high-DPI pixmap still counts at its designed
        // size.
        QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), control.picture);
        // Drawn stretched to the control, or at its own size from the corner: whichever the
        // design says must be the nearer to what shows.
        const QImage shown = picture->grab().toImage();
        const QImage own = picture->pixmap().toImage();
        // The picture at its own size in the top-left corner, transparent elsewhere, made the size
        // of shown so distance can compare pixel by pixel.
        QImage natural(shown.size(), QImage::Format_ARGB32);
        natural.fill(Qt::transparent);
        QPainter(&natural).drawImage(0, 0, own);
        const QImage stretched =
            own.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Imgzero's 61 by 44 squeezed into 45 by 44 should come nearer stretched; a GO picture's
        // control equals its own size, so the two distances are equal and either check passes.
        const double toStretched = distance(shown, stretched);
        const double toNatural = distance(shown, natural);
        if (kind.startsWith(QLatin1String("stretched")))
            QVERIFY2(toStretched <= toNatural, qPrintable(QString::number(toNatural)));
        else
            QVERIFY2(toNatural <= toStretched, qPrintable(QString::number(toStretched)));
        // Pictures have no font or text to check.
        return;
    }

    // Compared exactly, so point sizes such as 9.75 and 8.25 must be kept as designed.
    QCOMPARE(widget->font().pointSizeF(), control.points);
    QCOMPARE(widget->font().weight(), control.bold ? QFont::Bold : QFont::Normal);
    QVERIFY(!widget->font().italic() && !widget->font().underline());
    if (kind == QLatin1String("label")) {
        auto* label = qobject_cast<QLabel*>(widget);
        QVERIFY(label);
        QCOMPARE(label->text(), QString::fromLatin1(control.text));
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        QVERIFY(label->wordWrap());
        QVERIFY(!label->autoFillBackground());
        // Label1 alone is drawn in white; every other label keeps the application's text colour.
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 control.name == QByteArrayView("Label1")
                     ? QColor(Qt::white)
                     : QApplication::palette().color(QPalette::WindowText));
    } else if (kind == QLatin1String("line")) {
        QVERIFY(qobject_cast<QLineEdit*>(widget));
    } else {
        auto* box = qobject_cast<QPlainTextEdit*>(widget);
        QVERIFY(box);
        // Only the scrolled box shows a vertical bar, and always; the other boxes never do.
        QCOMPARE(box->verticalScrollBarPolicy(), kind == QLatin1String("scrolled box")
                                                     ? Qt::ScrollBarAlwaysOn
                                                     : Qt::ScrollBarAlwaysOff);
    }
}

void tst_Layout::stackingAndTabOrderFollowTheDesign()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);

    // From the top of the stack down: the text boxes, then the pictures and labels.
    QStringList expected;
    // Text boxes first, then the rest, each group in table order, which reads the stack from the
    // top down.
    for (bool textBoxes : {true, false})
        for (const Control& control : designed)
            if (isTextBox(control) == textBoxes)
                expected << QString::fromLatin1(control.name);
    QStringList stacked;
    const QObjectList children = ui.board->children();
    // Children are listed from the bottom of the stack up, so walking them backwards puts the top
    // first.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (auto* widget = qobject_cast<QWidget*>(*child))
            stacked << widget->objectName();
    QCOMPARE(stacked, expected);

    // The text boxes in the focus chain, from the first, in the order of their tab indexes.
    std::vector<const Control*> byTabIndex;
    for (const Control& control : designed)
        if (isTextBox(control))
            byTabIndex.push_back(&control);
    // Gives txtfirstwds (0), txtkeyword (1), txtsuggest (2), Txttypewindow (6), txtseconds (7),
    // txtmins (8), Txthours (10).
    std::sort(byTabIndex.begin(), byTabIndex.end(),
              [](const Control* a, const Control* b) { return a->tabIndex < b->tabIndex; });
    QStringList tabbed;
    for (const Control* control : byTabIndex)
        tabbed << QString::fromLatin1(control->name);
    QStringList chain;
    // The walk starts at tab index 0 and keeps only single-line and multi-line boxes.
    QWidget* widget = ui.txtfirstwds;
    do {
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget))
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != ui.txtfirstwds && chain.size() < 20);
    QCOMPARE(chain, tabbed);
}

void tst_Layout::windowHasCaptionMenusAndButtons()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    QCOMPARE(main->windowTitle(), QStringLiteral("Brellin"));
    // The window opens maximized.
    QVERIFY(main->isMaximized());
    const Qt::WindowFlags flags = main->windowFlags();
    // No minimize or maximize button, only close.
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);

    const QList<QAction*> items = main->menuBar()->actions();
    // Exactly three top-level items, each a plain action with no submenu and no shortcut of its
    // own.
    QCOMPARE(items.size(), 3);
    const QStringList captions = {QStringLiteral("&Help"), QStringLiteral("&Bugreport"),
                                  QStringLiteral("&About")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items[i]->text(), captions[i]);
        QVERIFY(!items[i]->menu());
        QVERIFY(items[i]->isEnabled() && items[i]->isVisible() && !items[i]->isChecked());
        QVERIFY(items[i]->shortcut().isEmpty());
    }
    // Timer1 ticks once a second and is already running when startAndDismiss returns.
    QCOMPARE(ui.Timer1->interval(), 1000);
    QVERIFY(ui.Timer1->isActive());
}

void tst_Layout::nothingMovesWhenWindowIsResized()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    // Restores a normal window, so the resizes below take effect.
    main->showNormal();
    // One size smaller than the design and one larger; every control must keep its rect at both.
    for (const QSize& size : {QSize(500, 300), QSize(1600, 1000)}) {
        main->resize(size);
        QCoreApplication::processEvents();
        for (const Control& control : designed)
            QCOMPARE(ui.board->findChild<QWidget*>(QString::fromLatin1(control.name))->geometry(),
                     control.rect);
    }
    // The background is painted at its own size in the top-left corner, the face colour beyond.
    main->resize(1200, 900);
    QCoreApplication::processEvents();
    const QImage face = ui.board->grab().toImage();
    // The background is 1022 pixels wide, so x = 1100 lies beyond it in the window colour while x
    // = 1000 still falls on the picture.
    QCOMPARE(face.pixelColor(1100, 300), ui.board->palette().color(QPalette::Window));
    QVERIFY(face.pixelColor(1000, 300) != ui.board->palette().color(QPalette::Window));
}

void tst_Layout::picturesLieAboveTheCaptionsTheyOverlap_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QPoint>("point");
    // Each point lies where a picture overlaps a label's caption.
    QTest::newRow("TIMER ON over the foot of \"Time yourself!\"")
        << QStringLiteral("Imgwatch") << QPoint(150, 450);
    QTest::newRow("ZERO TIMER over the foot of \"Time yourself!\"")
        << QStringLiteral("Imgzero") << QPoint(230, 450);
    QTest::newRow("lilac GO over the end of \"Other words\"")
        << QStringLiteral("Imggolilac") << QPoint(165, 210);
    QTest::newRow("pink GO over the end of \"First words/Titles\"")
        << QStringLiteral("Imggopink") << QPoint(162, 95);
}

void tst_Layout::picturesLieAboveTheCaptionsTheyOverlap()
{
    QFETCH(QString, picture);
    QFETCH(QPoint, point);
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    // childAt returns the topmost widget at the point, so the picture must be stacked above the
    // label.
    QCOMPARE(ui.board->childAt(point)->objectName(), picture);

    // And a real click there reaches it: TIMER ON starts the stopwatch.
    if (picture == QLatin1String("Imgwatch")) {
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QTest::mouseClick(ui.board, Qt::LeftButton, {}, point);
        // Clicking whatever lies at the point, which must be Imgwatch, starts the stopwatch.
        QTest::mouseClick(ui.board->childAt(point), Qt::LeftButton);
        QVERIFY(ui.stopwatch->isRunning());
        // Imgwatchoff has the same rect and is then the widget found at the point.
        QCOMPARE(ui.board->childAt(point), ui.Imgwatchoff);
    }
}

void tst_Layout::tabVisitsTextBoxesInOrderAndBack()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    // The typing box has the focus when the window first becomes active.
    QCOMPARE(QApplication::focusWidget(), ui.Txttypewindow);
    // Tabbing starts from tab index 0.
    ui.txtfirstwds->setFocus();

    // Ascending tab index, wrapping back round to txtfirstwds after Txthours (10).
    const QList<QWidget*> forward = {ui.txtkeyword, ui.txtsuggest, ui.Txttypewindow, ui.txtseconds,
                                     ui.txtmins,    ui.Txthours,   ui.txtfirstwds};
    for (QWidget* expected : forward) {
        // The key goes to whichever widget has the focus now, as a real Tab would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
    // Tab in a multi-line box moves on; it types no tab character.
    QVERIFY(!ui.txtfirstwds->toPlainText().contains(u'\t'));
    QVERIFY(!ui.Txttypewindow->toPlainText().contains(u'\t'));

    // Back-tab from txtfirstwds wraps round to the last in order, Txthours.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), ui.Txthours);
}

void tst_Layout::captionsShowUncut()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    for (QLabel* label : {ui.Label1, ui.Lbltimer, ui.Lblsug, ui.Lblkeywds, ui.Lblfirstwds}) {
        const QFontMetrics metrics(label->font());
        // Lays the text out wrapped at the label's width with ample height, to measure what it
        // needs.
        const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 1000),
                                                  Qt::TextWordWrap, label->text());
        QVERIFY2(needed.width() <= label->width(), qPrintable(label->objectName()));
        // The inked part of the last line must lie inside the label.
        const int lines = needed.height() / metrics.lineSpacing();
        // The top of the last line plus the ascent is its baseline; the tight box's bottom,
        // measured from the baseline, then gives the lowest inked pixel.
        const int inkBottom = (lines - 1) * metrics.lineSpacing() + metrics.ascent() +
                              metrics.tightBoundingRect(label->text()).bottom();
        QVERIFY2(inkBottom <= label->height(), qPrintable(label->objectName()));
    }
    const QFontMetrics metrics(ui.Lblsug->font());
    const QRect twoLines = metrics.boundingRect(QRect(0, 0, ui.Lblsug->width(), 1000),
                                                Qt::TextWordWrap, ui.Lblsug->text());
    // "Suggested subjects" must wrap onto exactly two lines in its 105-pixel width.
    QCOMPARE(twoLines.height() / metrics.lineSpacing(), 2);
}

void tst_Layout::onlyTypingBoxScrolls()
{
    AppFixture app;
    writeideas* main = app.startAndDismiss();
    const Ui ui(main);
    QCOMPARE(ui.Txttypewindow->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(ui.Txttypewindow->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(ui.Txttypewindow->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    for (QPlainTextEdit* box : {ui.txtfirstwds, ui.txtkeyword, ui.txtsuggest}) {
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }
    // A long line wraps: it takes more than one line and never scrolls sideways.
    ui.Txttypewindow->setPlainText(
        QString(400, u'w').replace(QStringLiteral("wwwww"), QStringLiteral("word ")));
    QCoreApplication::processEvents();
    // A horizontal maximum of 0 leaves nothing to scroll sideways.
    QCOMPARE(ui.Txttypewindow->horizontalScrollBar()->maximum(), 0);
    // More than one layout line in the first block shows the text wrapped.
    QVERIFY(ui.Txttypewindow->document()->firstBlock().layout()->lineCount() > 1);
}

QTEST_MAIN(tst_Layout)
#include "tst_layout.moc"
