// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pad/pieceprinter.h"

#include "common/appinfo.h"
#include "common/errorline.h"
#include "pad/printout.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

PiecePrinter::PiecePrinter(QWidget* window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("printer"));
}

PiecePrinter::~PiecePrinter() = default;

QPrinter* PiecePrinter::printer()
{
    // Made on the first print: finding the printers may ask a print server, which the start
    // must never wait for.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return m_printer.get();
}

QString PiecePrinter::print(const Printout& printout)
{
    QPrinter& printer = *this->printer();
    // The name a print queue shows, and a PDF's title; the dialog offers it as the PDF's name.
    const QString docName = printout.title.isEmpty() ? QStringLiteral("writing") : printout.title;
    printer.setDocName(docName);
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        printer.setOutputFileName(QFileInfo(printer.outputFileName()).absolutePath() + u'/' +
                                  QFileInfo(docName).completeBaseName() + QStringLiteral(".pdf"));

    QPrintDialog dialog(&printer, m_window);
    dialog.setObjectName(QStringLiteral("printDialog"));
    // The whole writing is printed: a selection or the page on screen mean nothing here.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setWindowModality(Qt::ApplicationModal);
    const int answer = dialog.exec();
    m_window->activateWindow();
    if (answer != QDialog::Accepted)
        return {};

    printout::Pages pages;
    if (printer.printRange() == QPrinter::PageRange) {
        pages.from = printer.fromPage();
        pages.to = printer.toPage();
    }
    // A printer that makes its own copies is asked for them; otherwise they are painted here.
    pages.copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    pages.collate = printer.collateCopies();
    pages.lastFirst = printer.pageOrder() == QPrinter::LastPageFirst;
    int pageCount = 0;
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    const QString where =
        toFile ? QDir::toNativeSeparators(printer.outputFileName()) : printer.printerName();
    if (!printout::paint(printer, printout, pages, &pageCount)) {
        const QString line = toFile ? QStringLiteral("could not print to %1: it cannot be written")
                                    : QStringLiteral("could not print on %1");
        printErrorLine(line.arg(where));
        QMessageBox box(QMessageBox::Warning, appinfo::name,
                        toFile
                            ? QStringLiteral("Your writing could not be printed to %1.").arg(where)
                            : QStringLiteral("Your writing could not be printed on %1.").arg(where),
                        QMessageBox::Ok, m_window);
        box.setInformativeText(toFile
                                   ? QStringLiteral("The file cannot be written there. Nothing in "
                                                    "the window has changed.")
                                   : QStringLiteral("The printer did not take it. Nothing in "
                                                    "the window has changed."));
        box.setObjectName(QStringLiteral("printFailed"));
        box.exec();
        return {};
    }
    const QString amount =
        pageCount == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(pageCount);
    if (toFile)
        return QStringLiteral("Printed %1 to %2").arg(amount, QFileInfo(where).fileName());
    return QStringLiteral("Sent %1 to the printer %2").arg(amount, where);
}
