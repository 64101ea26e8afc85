// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/controltable.h"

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
    return controls;
}
