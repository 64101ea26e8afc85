// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPushButton;
class QSpinBox;

// Asks for one whole number within limits: the minutes of a countdown, the words of a goal. A
// question above the box, the limits below it, and a button that names what the number is for.
// It may offer a second way out, such as clearing a goal.
class NumberDialog : public QDialog
{
    Q_OBJECT

public:
    enum Answer { Cancelled = QDialog::Rejected, Chosen = QDialog::Accepted, Other };

    struct Ask
    {
        QString title;
        QString question; // with an ampersand before the access key
        QString unit;     // after the number: " minutes"
        QString unitOne;  // after the number 1: " minute"
        int lowest = 1;
        int highest = 1;
        int offered = 1;
        QString choose; // the button that takes the number
        QString other;  // a second button, or none
    };

    NumberDialog(const Ask& ask, QWidget* parent);

    int value() const;
    QSpinBox* box() const { return m_box; }

private:
    QSpinBox* m_box;
};
