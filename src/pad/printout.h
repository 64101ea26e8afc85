// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QString>

class QPagedPaintDevice;

// A piece of writing on paper, with what it was written to: the first page carries the file's
// name, the date, the stopwatch's time and the prompts, each under its caption; then comes the
// writing, wrapped to the page, and every page says "Page n of N" at its foot.
struct Printout
{
    struct Prompt
    {
        QString caption;
        QString text;
    };

    // The file's name, or nothing for writing never saved.
    QString title;
    QString date;
    // "20 minutes 5 seconds"; nothing where the stopwatch stands at zero.
    QString stopwatch;
    QList<Prompt> prompts;
    QString writing;
    // The writing's.
    QFont font;
};

namespace printout {

// Which pages go to the device, and how often, as a print dialog sets them.
struct Pages
{
    int from = 0; // 0: from the first
    int to = 0;   // 0: to the last
    int copies = 1;
    bool collate = true;
    bool lastFirst = false;
};

// "1 hour 5 minutes 3 seconds", the parts that are not zero; nothing for no time at all.
QString stopwatchWords(int hours, int minutes, int seconds);

// Lays the printout out on the device's pages, with margins of its own, and paints the pages
// asked for. False where the device could not be painted on (a file that cannot be written).
// *pageCount is the number of pages the printout has.
bool paint(QPagedPaintDevice& device, const Printout& printout, const Pages& pages = {},
           int* pageCount = nullptr);

} // namespace printout
