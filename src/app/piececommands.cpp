// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/piececommands.h"

#include "app/features.h"
#include "app/writeideas.h"
#include "common/typedtext.h"
#include "draft/pieceboards.h"
#include "pad/opener.h"
#include "pad/pieceprinter.h"
#include "pad/printout.h"
#include "pad/writingpad.h"
#include "stopwatch/stopwatch.h"
#include "suggest/suggester.h"

#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>

namespace piececommands {

QString open(Features& f)
{
    // No path means nothing was opened, and the empty string gives a screen reader nothing to say.
    const std::optional<QString> path = f.opener->open();
    if (!path)
        return {};
    const QString opened = QStringLiteral("Opened %1").arg(QFileInfo(*path).fileName());
    // A file with no recorded board is announced by name only, and the prompts and stopwatch stay
    // as they were.
    const std::optional<DraftBoard> board = f.pieces->boardOf(*path);
    if (!board)
        return opened;
    f.suggester->putBack(board->firstWords, board->otherWords, board->subject);
    // Stopped at the time it had when the piece was saved, as a draft brings it back, for the
    // writer to go on from.
    f.stopwatch->restore(qint16(board->hours), qint16(board->minutes), qint16(board->seconds));
    return opened + QStringLiteral(", with its prompts and the stopwatch's time");
}

Printout printout(Features& f)
{
    using List = Suggester::List;
    // The box and the labels below are looked up by object name; the result is used without a
    // check, so these names must match the window's controls.
    const auto* box = f.window->findChild<QPlainTextEdit*>(QStringLiteral("Txttypewindow"));
    Printout out;
    // A piece with no current file leaves the title unset.
    if (const QString file = f.pad->currentFile(); !file.isEmpty())
        out.title = QFileInfo(file).fileName();
    out.date = QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat);
    out.stopwatch =
        printout::stopwatchWords(f.stopwatch->hrs(), f.stopwatch->mins(), f.stopwatch->secs());
    // Each prompt list is paired with the label beside it, whose text is printed along with what
    // the list shows.
    for (const auto& [list, label] :
         {std::pair{List::FirstWords, "Lblfirstwds"}, std::pair{List::OtherWords, "Lblkeywds"},
          std::pair{List::Subjects, "Lblsug"}}) {
        const QString shown = f.suggester->shown(list);
        // A list still showing its own prompt line, or only whitespace, is left off the printout.
        if (f.suggester->showsPrompt(list) || shown.trimmed().isEmpty())
            continue;
        out.prompts.append(
            {f.window->findChild<QLabel*>(QString::fromLatin1(label))->text(), typedText(shown)});
    }
    out.writing = typedText(box);
    out.font = box->font();
    // The writing prints at 12 points in the box's font, whatever size the box shows on screen.
    out.font.setPointSizeF(12);
    return out;
}

QString print(Features& f)
{
    return f.printer->print(printout(f));
}

} // namespace piececommands
