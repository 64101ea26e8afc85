// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "status/wordgoal.h"

#include "status/numberdialog.h"
#include "status/settings.h"
#include "status/statusline.h"

namespace {

const QString goalKey = QStringLiteral("wordGoal");
const QString offeredKey = QStringLiteral("wordGoalOffered");

// A stored value that is not a whole number, or lies outside 1 to 100000, yields 0, which restore
// treats as nothing kept.
qsizetype kept(const Settings* settings, const QString& key)
{
    bool ok = false;
    const qlonglong value = settings->value(key).toLongLong(&ok);
    return ok && value >= WordGoal::smallest && value <= WordGoal::largest ? qsizetype(value) : 0;
}

} // namespace

WordGoal::WordGoal(Settings* settings, QWidget* window)
    : QObject(window), m_settings(settings), m_window(window)
{
    setObjectName(QStringLiteral("wordGoal"));
}

void WordGoal::restore()
{
    // m_offered keeps 300 unless a valid number was stored.
    if (const qsizetype offered = kept(m_settings, offeredKey))
        m_offered = offered;
    if (const qsizetype goal = kept(m_settings, goalKey))
        set(goal);
}

QString WordGoal::ask()
{
    const bool hasGoal = m_goal > 0;
    // The dialog offers the current goal if there is one, otherwise the number last asked for; the
    // Clear goal button is shown only while a goal is set.
    NumberDialog dialog({.title = QStringLiteral("Word goal"),
                         .question = hasGoal
                                         ? QStringLiteral("Your goal is %1. &Write how many words?")
                                               .arg(StatusLine::amount(m_goal, "word", "words"))
                                         : QStringLiteral("&Write how many words?"),
                         .unit = QStringLiteral(" words"),
                         .unitOne = QStringLiteral(" word"),
                         .lowest = int(smallest),
                         .highest = int(largest),
                         .offered = int(hasGoal ? m_goal : m_offered),
                         .choose = QStringLiteral("&Set goal"),
                         .other = hasGoal ? QStringLiteral("&Clear goal") : QString()},
                        m_window);
    dialog.setObjectName(QStringLiteral("goalQuestion"));
    switch (dialog.exec()) {
    case NumberDialog::Chosen: {
        set(dialog.value());
        const QString said =
            QStringLiteral("Word goal set: %1").arg(StatusLine::amount(m_goal, "word", "words"));
        // A goal the writing has reached already rings as it is set; what the command says
        // comes after the news and would hide it.
        return m_words >= m_goal ? said + QStringLiteral("; the writing has reached it already")
                                 : said;
    }
    case NumberDialog::Other:
        clear();
        return QStringLiteral("Word goal cleared");
    // A cancelled dialog returns an empty string, and the goal is left unchanged.
    default:
        return QString();
    }
}

void WordGoal::set(qsizetype words)
{
    // Resetting m_told lets the new goal announce once when it is reached, even if an earlier goal
    // already did.
    m_goal = std::clamp(words, smallest, largest);
    m_offered = m_goal;
    m_told = false;
    keep();
    // The words already written count: a goal set below them is reached at once.
    count(m_words);
}

void WordGoal::clear()
{
    // m_offered is left as it was, so the next ask offers the cleared goal again; a progress
    // signal with a goal of 0 hides the bar.
    m_goal = 0;
    keep();
    Q_EMIT progress(m_words, 0);
}

void WordGoal::count(qsizetype words)
{
    m_words = words;
    // Without a goal, only the count is stored, so that a goal set later can be measured against
    // it straight away.
    if (m_goal == 0)
        return;
    Q_EMIT progress(words, m_goal);
    // With a goal of 300, reaching 300 words emits reached once; dropping to 290 and returning to
    // 300 emits only progress.
    if (words >= m_goal && !m_told) {
        m_told = true;
        Q_EMIT reached(
            QStringLiteral("Goal reached: %1").arg(StatusLine::amount(m_goal, "word", "words")));
    }
}

QString WordGoal::said() const
{
    if (m_goal == 0)
        return QString();
    if (m_words >= m_goal)
        return QStringLiteral("goal of %1 reached")
            .arg(StatusLine::amount(m_goal, "word", "words"));
    // section keeps only the number from amount: a goal of 300 with 212 written gives "88 words to
    // the goal of 300".
    return QStringLiteral("%1 to the goal of %2")
        .arg(StatusLine::amount(m_goal - m_words, "word", "words"),
             StatusLine::amount(m_goal, "word", "words").section(u' ', 0, 0));
}

void WordGoal::keep()
{
    // A cleared goal is stored as 0, which kept reads back as no goal.
    m_settings->setValue(goalKey, qlonglong(m_goal));
    m_settings->setValue(offeredKey, qlonglong(m_offered));
}
