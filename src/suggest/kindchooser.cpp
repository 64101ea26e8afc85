// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/kindchooser.h"

#include "common/errorline.h"
#include "suggest/kinds.h"
#include "suggest/suggester.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// The kind picked in the dialog, by folder name: empty for every kind, nothing for a cancel.
std::optional<QString> ask(QWidget* window, const QString& current)
{
    QDialog dialog(window);
    dialog.setObjectName(QStringLiteral("kindQuestion"));
    dialog.setWindowTitle(QStringLiteral("Kind of prompt"));
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("kinds"));
    list->setSpacing(1);
    list->setUniformItemSizes(true);
    auto* question = new QLabel(QStringLiteral("Draw first words and &subjects from:"), &dialog);
    question->setBuddy(list);
    QStringList folders = kinds::found();
    // The empty name put first stands for every kind, so row 0 always reads "Every kind".
    folders.prepend(QString());
    for (const QString& kind : folders) {
        auto* item = new QListWidgetItem(kinds::shownName(kind), list);
        item->setData(Qt::UserRole, kind);
        // A current kind that matches no folder found leaves no row current, and the check below
        // then falls back to row 0.
        if (kind == current)
            list->setCurrentItem(item);
    }
    if (!list->currentItem())
        list->setCurrentRow(0);
    // Every kind in sight at once, where the screen has room.
    const int rows = int(std::min<qsizetype>(folders.size(), 16));
    // Each row's size hint plus spacing above and below, times up to 16 rows, plus the frame on
    // both sides. For example, 20-pixel rows, spacing 1 and 16 or more rows give 22 * 16 = 352
    // pixels plus twice the frame width.
    list->setMinimumHeight((list->sizeHintForRow(0) + 2 * list->spacing()) * rows +
                           2 * list->frameWidth());
    list->setMinimumWidth(list->sizeHintForColumn(0) + 12 * list->fontMetrics().averageCharWidth());

    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(QStringLiteral("&Choose"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Double-clicking a row or pressing Enter on it accepts the dialog just as Choose does.
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(question);
    layout->addWidget(list);
    layout->addWidget(buttons);
    list->setFocus();
    // Cancel, closing the window, or having no row current all give nullopt, which choose() turns
    // into an empty string.
    if (dialog.exec() != QDialog::Accepted || !list->currentItem())
        return std::nullopt;
    return list->currentItem()->data(Qt::UserRole).toString();
}

} // namespace

// Parented to the window, so the chooser is deleted along with it.
KindChooser::KindChooser(Suggester* suggester, QWidget* window)
    : QObject(window), m_suggester(suggester), m_window(window)
{
    setObjectName(QStringLiteral("kindChooser"));
}

QString KindChooser::choose()
{
    // The dialog opens with the suggester's current kind selected.
    const std::optional<QString> kind = ask(m_window, m_suggester->kind());
    if (!kind)
        return QString();
    return chooseKind(*kind);
}

QString KindChooser::chooseKind(const QString& kind)
{
    // An empty list of problems means the suggester took the kind. Only then is chosen emitted and
    // the announcement returned.
    const QStringList problems = m_suggester->chooseKind(kind);
    if (problems.isEmpty()) {
        Q_EMIT chosen(kind);
        return QStringLiteral("Kind of prompt: %1; the next GO draws from it")
            .arg(kinds::shownName(kind));
    }
    // The second name is the kind the suggester still holds after the refusal. It is lowercased to
    // sit mid-sentence, for example "every kind".
    const QString stays =
        QStringLiteral("%1 cannot be chosen; the suggestions still come from %2.")
            .arg(kinds::shownName(kind), kinds::shownName(m_suggester->kind()).toLower());
    for (const QString& problem : problems)
        printErrorLine(problem);
    // The problems go to the error line one by one, and to the suggester's display with the
    // sentence about the kept kind added last. The returned text puts that sentence first, then
    // the problems joined by spaces.
    m_suggester->showProblems(problems + QStringList{stays}, QStringLiteral("kindProblems"));
    return stays + u' ' + problems.join(u' ');
}
