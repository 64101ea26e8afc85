// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helptext.h"

namespace helptext {

// Hands out a reference to one list, built on the first call and kept for the rest of the run, so
// callers may keep the reference; the entries carry no line endings, and the caller adds them.
const QStringList& lines()
{
    // A function-local static, so it is built once even when the first calls come from several
    // threads; the order here is the order the help window shows.
    static const QStringList text = {
        QStringLiteral("This program is to help with ideas for your writing."),
        QStringLiteral("You press the go buttons to get suggestions."),
        QStringLiteral("Of course you dont have to use all the suggestions they are just there to "
                       "get you started."),
        QStringLiteral("Then when you have thought of something to write,type it in the space on "
                       "the right."),
        QStringLiteral("You can cut and paste the words in the suggestion boxes and save your work "
                       "when it is finished."),
        QStringLiteral("Careful! If you save using the same name as an existing file,it will over "
                       "write the existing file!"),
        QStringLiteral("The copy key also saves the writing into the clipboard so if you want to "
                       "paste it into a notepad file,you could do this too."),
        QStringLiteral("Keep a notepad file open at the bottom of the screen by opening one in "
                       "windows.Then you can keep on pasting your new work if you'd rather."),
        QStringLiteral("There is a timer so that you can see how long you have been writing for."),
        QStringLiteral("The scroll bar at the side lets you look at the writing that has scrolled "
                       "off screen."),
        QStringLiteral("I hope you enjoy using this program as much as I do!"),
    };
    // The reference stays good after the return because the list outlives the call.
    return text;
}

} // namespace helptext
