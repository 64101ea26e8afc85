// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controltable.h"

#include "common/fonts.h"
#include "common/picturebutton.h"
#include "common/textboxaccessible.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>
#include <vector>

#include <array>

namespace {

using K = ControlKind;

// clang-format off
const std::array<ControlRow, 22> controls = {{
    {"Txthours", K::SingleLine, {144, 496, 33, 33}, 18, true, 10, nullptr, nullptr, false, nullptr, "Hours"},
    {"txtmins", K::SingleLine, {176, 496, 33, 33}, 18, true, 8, nullptr, nullptr, false, nullptr, "Minutes"},
    {"txtseconds", K::SingleLine, {208, 496, 33, 33}, 18, true, 7, nullptr, nullptr, false, nullptr, "Seconds"},
    {"Txttypewindow", K::MultiLineScrolled, {344, 24, 401, 449}, 12, true, 6, nullptr, nullptr, false, nullptr, "Your writing"},
    {"txtsuggest", K::MultiLine, {24, 240, 249, 65}, 9.75, true, 2, nullptr, nullptr, false, nullptr, "Suggested subjects"},
    {"txtkeyword", K::MultiLine, {24, 136, 249, 49}, 9.75, true, 1, nullptr, nullptr, false, nullptr, "Other words"},
    {"txtfirstwds", K::MultiLine, {24, 16, 249, 57}, 9.75, true, 0, nullptr, nullptr, false, nullptr, "First words/Titles"},
    {"Imgzero", K::Picture, {216, 440, 45, 44}, 0, false, -1, nullptr, ":/assets/zerotimer.jpg", true, nullptr, "Zero timer"},
    {"Label1", K::Label, {144, 528, 129, 25}, 8.25, true, 11, "Hour   Min    Sec", nullptr, false, nullptr, nullptr},
    {"Imgsave", K::Picture, {632, 504, 143, 35}, 0, false, -1, nullptr, ":/assets/savetofile.jpg", true, "lets you save as a text file", "Save to file"},
    {"Imgcopy", K::Picture, {472, 504, 159, 35}, 0, false, -1, nullptr, ":/assets/copy.jpg", true, "copies your work to the clipboard for you to paste somewhere else", "Copy"},
    {"Imgerase", K::Picture, {320, 504, 149, 37}, 0, false, -1, nullptr, ":/assets/erase.jpg", true, "erases your work from the typing window", "Erase"},
    {"Imgexit", K::Picture, {16, 488, 105, 53}, 0, false, -1, nullptr, ":/assets/exit.jpg", true, nullptr, "Exit"},
    {"Imgwatchoff", K::Picture, {136, 440, 77, 44}, 0, false, -1, nullptr, ":/assets/timeroff.jpg", true, nullptr, "Timer off"},
    {"Imgwatch", K::Picture, {136, 440, 77, 44}, 0, false, -1, nullptr, ":/assets/timeron.jpg", true, nullptr, "Timer on"},
    {"Imggopink", K::Picture, {160, 88, 37, 35}, 0, false, -1, nullptr, ":/assets/gopink.jpg", false, nullptr, "Go: first words or titles"},
    {"Imggolilac", K::Picture, {160, 200, 37, 33}, 0, false, -1, nullptr, ":/assets/golilac.jpg", false, nullptr, "Go: other words"},
    {"Imggoblue", K::Picture, {160, 320, 37, 35}, 0, false, -1, nullptr, ":/assets/goblue.jpg", false, nullptr, "Go: suggested subjects"},
    {"Lbltimer", K::Label, {136, 408, 161, 57}, 13.5, false, 9, "Time yourself!", nullptr, false, nullptr, nullptr},
    {"Lblsug", K::Label, {16, 312, 105, 41}, 12, true, 5, "Suggested subjects", nullptr, false, nullptr, nullptr},
    {"Lblkeywds", K::Label, {16, 192, 153, 41}, 12, true, 4, "Other words", nullptr, false, nullptr, nullptr},
    {"Lblfirstwds", K::Label, {16, 88, 145, 17}, 12, true, 3, "First words/Titles", nullptr, false, nullptr, nullptr},
}};
// clang-format on

} // namespace

std::span<const ControlRow> mainWindowControls()
{
    // Static storage, so the span stays valid for the whole run.
    return controls;
}

void buildControls(QWidget* board)
{
    // Before the first box: every text box of the program from now on, the dialogs' too,
    // answers a screen reader through the program's own text interface.
    textboxaccessible::install();
    const auto table = mainWindowControls();
    // Later siblings are drawn above earlier ones, so build from the bottom of the stack up:
    // pictures and labels first, then the text boxes, each group from its last row to its first.
    auto isTextBox = [](const ControlRow& row) {
        // Text boxes are every kind other than picture and label: the single-line boxes and both
        // multi-line kinds.
        return row.kind != ControlKind::Picture && row.kind != ControlKind::Label;
    };
    std::vector<const ControlRow*> order;
    // Two passes over the rows in reverse. As the table stands, Imgwatch comes after Imgwatchoff,
    // so it is built first and Imgwatchoff lies above it where both share one place. All the text
    // boxes are built after, and so lie above, every picture and label.
    for (bool textBoxes : {false, true})
        for (auto row = table.rbegin(); row != table.rend(); ++row)
            if (isTextBox(*row) == textBoxes)
                order.push_back(&*row);

    // Only widgets that take the focus go in; pictures and labels get no place in this tab order.
    std::vector<std::pair<int, QWidget*>> tabbed;
    for (const ControlRow* row : order) {
        QWidget* widget = nullptr;
        switch (row->kind) {
        case ControlKind::SingleLine: {
            auto* edit = new QLineEdit(board);
            edit->setFont(fonts::uiFont(row->pointSize, row->bold));
            edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            edit->setFocusPolicy(Qt::StrongFocus);
            edit->setTextMargins(0, 0, 0, 0);
            widget = edit;
            // The tab index comes from the row, and the pairs are sorted afterwards, so the order
            // they are built in has no effect on the tab order.
            tabbed.emplace_back(row->tabIndex, edit);
            break;
        }
        case ControlKind::MultiLine:
        case ControlKind::MultiLineScrolled: {
            auto* edit = new QPlainTextEdit(board);
            edit->setFont(fonts::uiFont(row->pointSize, row->bold));
            // The box wraps at its own width, breaking inside a word only where a single word is
            // wider than the box.
            edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // Only the typing box has a vertical scroll bar, shown always, so its text width stays
            // the same whether or not its text overflows; the suggestion boxes never show one.
            edit->setVerticalScrollBarPolicy(row->kind == ControlKind::MultiLineScrolled
                                                 ? Qt::ScrollBarAlwaysOn
                                                 : Qt::ScrollBarAlwaysOff);
            // Tab moves on to the next box, as in every other box of the window.
            edit->setTabChangesFocus(true);
            // A 2-pixel margin around the text in place of the document's default of 4.
            edit->document()->setDocumentMargin(2);
            // A screen reader reads the typing box line by line as it wraps, and a suggestion box
            // in full as the focus comes to it, not only its first line on the screen.
            textboxaccessible::attach(edit, row->kind == ControlKind::MultiLineScrolled
                                                ? textboxaccessible::Lines::AsShown
                                                : textboxaccessible::Lines::Paragraphs);
            widget = edit;
            tabbed.emplace_back(row->tabIndex, edit);
            break;
        }
        case ControlKind::Label: {
            // The row's text is read as Latin-1, so a label's text in the table must keep to it.
            auto* label = new QLabel(QString::fromLatin1(row->text), board);
            label->setFont(fonts::uiFont(row->pointSize, row->bold));
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            // A label drawn over the board's picture takes no focus and fills no background, so
            // the picture shows through around its letters.
            label->setFocusPolicy(Qt::NoFocus);
            label->setAutoFillBackground(false);
            label->setAttribute(Qt::WA_TranslucentBackground);
            widget = label;
            break;
        }
        case ControlKind::Picture: {
            auto* picture =
                new PictureButton(QString::fromLatin1(row->picture), row->stretch, board);
            // A row without a tooltip leaves the picture with none, and installCommands then gives
            // its keys alone as the description.
            if (row->toolTip)
                picture->setToolTip(QString::fromLatin1(row->toolTip));
            widget = picture;
            break;
        }
        }
        // installCommands finds pictures by this object name, so a picture named in a command row
        // must have the same name here.
        widget->setObjectName(QString::fromLatin1(row->name));
        // A fixed position and size on the board.
        widget->setGeometry(row->rect);
        // Null in every label row, so a label is read by its own text.
        if (row->accessibleName)
            widget->setAccessibleName(QString::fromLatin1(row->accessibleName));
    }

    // Pairs sort by tab index first: indexes 0, 1, 2 and 6 chain as 0, 1, 2, 6, with the gaps
    // skipped. Two equal indexes would be ordered by their widget pointers.
    std::sort(tabbed.begin(), tabbed.end());
    // Each box is linked to the next, so n boxes need n − 1 calls, and fewer than two boxes need
    // none.
    for (std::size_t i = 1; i < tabbed.size(); ++i)
        QWidget::setTabOrder(tabbed[i - 1].second, tabbed[i].second);
}
