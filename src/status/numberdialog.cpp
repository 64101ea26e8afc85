// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "status/numberdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

NumberDialog::NumberDialog(const Ask& ask, QWidget* parent)
    : QDialog(parent), m_box(new QSpinBox(this))
{
    setWindowTitle(ask.title);
    auto* question = new QLabel(ask.question, this);
    // The buddy makes the question's access key move the focus to the spin box.
    question->setBuddy(m_box);
    // The program's numbers are English: "100,000".
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    m_box->setLocale(english);
    // With the English locale, 100000 shows as "100,000".
    m_box->setGroupSeparatorShown(true);
    m_box->setRange(ask.lowest, ask.highest);
    // "1 minute", "2 minutes".
    const auto suffix = [this, ask](int value) {
        m_box->setSuffix(value == 1 && !ask.unitOne.isEmpty() ? ask.unitOne : ask.unit);
    };
    // Called once by hand: when the offer equals the box's value after setRange, setValue emits no
    // valueChanged, and the suffix would stay unset.
    suffix(ask.offered);
    connect(m_box, &QSpinBox::valueChanged, this, suffix);
    // Set after setRange, so an offer outside the limits is clamped into them.
    m_box->setValue(ask.offered);
    m_box->setObjectName(QStringLiteral("number"));
    // Holding an arrow key steps faster the longer it is held.
    m_box->setAccelerated(true);
    auto* limits = new QLabel(QStringLiteral("From %1 to %2.")
                                  .arg(english.toString(ask.lowest), english.toString(ask.highest)),
                              this);
    // Disabled so that it shows dimmed, a note beside the question.
    limits->setEnabled(false);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* choose = buttons->addButton(ask.choose, QDialogButtonBox::AcceptRole);
    choose->setObjectName(QStringLiteral("choose"));
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (!ask.other.isEmpty()) {
        QPushButton* other = buttons->addButton(ask.other, QDialogButtonBox::DestructiveRole);
        other->setObjectName(QStringLiteral("other"));
        // done(Other) makes exec return Other, apart from Chosen and Cancelled.
        connect(other, &QPushButton::clicked, this, [this] { done(Other); });
        // Asked again, the dialog offers the other way first; a number typed in makes the
        // choice the number's again.
        other->setDefault(true);
        // Connected after setValue, so the offer itself does not take the default away from the
        // other button; only a change by the writer does.
        connect(m_box, &QSpinBox::valueChanged, choose, [choose] { choose->setDefault(true); });
    } else {
        choose->setDefault(true);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(m_box);
    layout->addWidget(limits);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // The dialog keeps the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // All selected, so a number typed in replaces the offer.
    m_box->selectAll();
}

int NumberDialog::value() const
{
    return m_box->value();
}
