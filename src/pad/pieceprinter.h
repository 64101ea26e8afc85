// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QPrinter;
class QWidget;
struct Printout;

// Print: Qt's print dialog, to a printer or a PDF file, and the printout painted on what it
// chose. The printer is made on the first print and kept, so that the next print offers the same
// choices; a PDF is offered beside the last one, named after the piece.
class PiecePrinter : public QObject
{
    Q_OBJECT

public:
    // The window that the dialog and the warnings open over, which is also the parent.
    explicit PiecePrinter(QWidget* window);
    ~PiecePrinter() override;

    // Shows the print dialog and prints; says what was printed, for a screen reader, or nothing
    // where the dialog was cancelled or the printing failed, which a warning box reports.
    QString print(const Printout& printout);

    // The printer the next print starts from, made on first use.
    QPrinter* printer();

private:
    QWidget* m_window;
    std::unique_ptr<QPrinter> m_printer;
};
