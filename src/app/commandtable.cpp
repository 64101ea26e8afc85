// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandtable.h"

#include "app/features.h"
#include "app/piececommands.h"
#include "app/writeideas.h"
#include "pad/writingpad.h"
#include "spelling/spelling.h"
#include "status/countdownalarm.h"
#include "status/statusline.h"
#include "status/textzoom.h"
#include "status/wordgoal.h"
#include "stopwatch/stopwatch.h"
#include "suggest/kindchooser.h"
#include "suggest/suggester.h"

#include <QFileInfo>

#include <chrono>

namespace {

using List = Suggester::List;

// The stopwatch's three fields as one duration: 1 h 2 min 3 s give 3723 s.
std::chrono::seconds stopwatchTime(const Features& f)
{
    using namespace std::chrono;
    const Stopwatch& watch = *f.stopwatch;
    return hours(watch.hrs()) + minutes(watch.mins()) + seconds(watch.secs());
}

// Designated initializers must follow Command's member order; a field left out keeps its default,
// so showsSaid is true unless a row sets it. Row order is the order of --help, the manual page,
// the README and the menu bar. Each run is a lambda without captures, which is what lets it
// convert to the plain function pointer in Command.
const Command commands[] = {
    {.name = "goFirstWords",
     .keys = "Ctrl+1",
     .words = "GO: first words or a title",
     .pictures = {"Imggopink"},
     .showsSaid = false,
     .run =
         [](Features& f) {
             // The picture's own click handler does the work; what the box then shows is read back
             // as the words the screen reader hears.
             f.window->Imggopink_Click();
             return f.suggester->shown(List::FirstWords);
         }},
    {.name = "goOtherWords",
     .keys = "Ctrl+2",
     .words = "GO: three other words",
     .pictures = {"Imggolilac"},
     .showsSaid = false,
     .run =
         [](Features& f) {
             f.window->Imggolilac_Click();
             return f.suggester->shown(List::OtherWords);
         }},
    {.name = "goSubject",
     .keys = "Ctrl+3",
     .words = "GO: a subject",
     .pictures = {"Imggoblue"},
     .showsSaid = false,
     .run =
         [](Features& f) {
             f.window->Imggoblue_Click();
             return f.suggester->shown(List::Subjects);
         }},
    {.name = "erase",
     .keys = "Ctrl+Shift+Delete",
     .words = "ERASE",
     .more = "Ctrl+Z in the typing box brings the writing back",
     .pictures = {"Imgerase"},
     .run =
         [](Features& f) {
             f.window->Imgerase_Click();
             // showsSaid is left at true, so this also shows in the status line.
             return QStringLiteral("Writing erased; Ctrl+Z in the typing box brings it back");
         }},
    {.name = "copy",
     .keys = "Ctrl+Shift+C",
     .words = "COPY",
     .more = "Ctrl+C copies a selection, as in any text box",
     .pictures = {"Imgcopy"},
     .run =
         [](Features& f) {
             f.window->Imgcopy_Click();
             return QStringLiteral("Writing copied");
         }},
    {.name = "save",
     .keys = "Ctrl+S",
     .words = "SAVE TO FILE",
     .pictures = {"Imgsave"},
     .run =
         [](Features& f) {
             f.window->Imgsave_Click();
             // When the save wrote nothing the answer is empty, so nothing is announced; when it
             // did, only the file's name is spoken, not its folder.
             return f.pad->lastSaveWrote() ? QStringLiteral("Writing saved to %1")
                                                 .arg(QFileInfo(f.pad->savename()).fileName())
                                           : QString();
         }},
    {.name = "open",
     .keys = "Ctrl+O",
     .words = "Open: a text file's writing in the typing box",
     .more = "asks first where the writing is not saved; a piece saved by Brellin comes back with "
             "its prompts; Ctrl+Z in the typing box brings back what it held",
     .statusControl = "Open…",
     .run = piececommands::open},
    {.name = "print",
     .keys = "Ctrl+P",
     .words = "Print: the writing with its prompts, to a printer or a PDF file",
     .statusControl = "Print…",
     .run = piececommands::print},
    {.name = "timer",
     .keys = "Ctrl+T",
     .words = "TIMER ON, or TIMER OFF when the stopwatch runs",
     .pictures = {"Imgwatch", "Imgwatchoff"},
     .run =
         [](Features& f) {
             // Tested before the click, so a running stopwatch is stopped and then read, and the
             // words give the time it stopped at; TIMER ON and TIMER OFF are one command on two
             // pictures.
             if (f.stopwatch->isRunning()) {
                 f.window->Imgwatchoff_Click();
                 // Spelt out as QString so that both returns have the same type, since the
                 // lambda's return type is deduced from them.
                 return QString(QStringLiteral("Timer stopped at ") +
                                StatusLine::timeWords(stopwatchTime(f)));
             }
             f.window->Imgwatch_Click();
             return QStringLiteral("Timer started");
         }},
    {.name = "zeroTimer",
     .keys = "Ctrl+0",
     .words = "ZERO TIMER",
     .pictures = {"Imgzero"},
     .run =
         [](Features& f) {
             f.window->Imgzero_Click();
             return QStringLiteral("Timer set to zero");
         }},
    {.name = "countdown",
     .keys = "Ctrl+Shift+T",
     .words = "Countdown: asks for the minutes to write for, or pauses and resumes the countdown",
     .more = "at zero it rings and says how many words were written",
     .run = [](Features& f) { return f.countdown->startOrPause(); }},
    {.name = "cancelCountdown",
     .keys = "Ctrl+Shift+X",
     .words = "Cancels the countdown",
     .run = [](Features& f) { return f.countdown->cancel(); }},
    {.name = "wordGoal",
     .keys = "Ctrl+Shift+G",
     .words = "Word goal: asks for a number of words to write, or offers to clear the goal",
     .run = [](Features& f) { return f.goal->ask(); }},
    {.name = "chooseKind",
     .keys = "Ctrl+K",
     .words = "Kind of prompt: first words and subjects from one kind of writing, or every kind",
     .run = [](Features& f) { return f.kinds->choose(); }},
    {.name = "nextMisspelt",
     .keys = "F7",
     .words = "The next misspelt word in the typing box, with its suggestions",
     .more = "the Menu key or Shift+F10 gives them for the word at the caret",
     .run = [](Features& f) { return f.spelling->next(); }},
    {.name = "spellingOnOff",
     .keys = "Shift+F7",
     .words = "Spelling on or off",
     .run = [](Features& f) { return f.spelling->toggle(); }},
    {.name = "whereAmI",
     .keys = "F8",
     .words = "Where you are: the word count, the goal, the stopwatch's time and the countdown's",
     .run =
         [](Features& f) {
             // The goal measured by the count F8 gives, not by the last shown, which may lag.
             f.goal->count(f.status->wordTotal());
             // The stopwatch's time goes in as a duration, the goal and the countdown as the words
             // their own features give.
             return f.status->whereYouAre(stopwatchTime(f), f.goal->said(), f.countdown->said());
         }},
    {.name = "textBigger",
     .keys = "Ctrl++; Ctrl+=",
     .words = "Bigger text in the typing box",
     .more = "Ctrl and the mouse wheel in the typing box also make it bigger or smaller",
     .run =
         [](Features& f) {
             // The size changes first, so said() reports the new size.
             f.zoom->bigger();
             return f.zoom->said();
         }},
    {.name = "textSmaller",
     .keys = "Ctrl+-",
     .words = "Smaller text in the typing box",
     .run =
         [](Features& f) {
             // As in textBigger, the change comes before said() is read.
             f.zoom->smaller();
             return f.zoom->said();
         }},
    {.name = "textStandard",
     .keys = "Ctrl+Alt+0",
     .words = "Text in the typing box back to 12 points",
     .run =
         [](Features& f) {
             // The same order holds here: the size is reset first, then said() is read.
             f.zoom->toStandard();
             return f.zoom->said();
         }},
    {.name = "exit",
     .keys = "Ctrl+Q",
     .words = "EXIT",
     .more = "asks first where the writing is not saved",
     .pictures = {"Imgexit"},
     .run =
         [](Features& f) {
             // Returns nothing to announce.
             f.window->Imgexit_Click();
             return QString();
         }},
    {.name = "help",
     .keys = "F1",
     .words = "Help",
     .more = "Escape closes the help window, as its EXIT does",
     .menuItem = "mnuhelp",
     .menuCaption = "&Help",
     .run =
         [](Features& f) {
             // No announcement follows.
             f.window->mnuhelp_Click();
             return QString();
         }},
    {.name = "bugreport",
     .words = "Bugreport: where to send bug reports, in the first words box",
     .menuItem = "mnubugreport",
     .menuCaption = "&Bugreport",
     .run =
         [](Features& f) {
             // No keys: the row is reached through its menu item alone.
             f.window->mnubugreport_Click();
             return QStringLiteral("Bug report address put in the first words box");
         }},
    {.name = "about",
     .words = "About: the version",
     .menuItem = "mnuabout",
     .menuCaption = "&About",
     .run =
         [](Features& f) {
             // Like help, it returns nothing to announce.
             f.window->mnuabout_Click();
             return QString();
         }},
};

} // namespace

std::span<const Command> mainWindowCommands()
{
    // The array has static storage, so the span stays valid for the whole run.
    return commands;
}
