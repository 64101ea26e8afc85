// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "status/statusline.h"

#include "status/goalbar.h"
#include "status/wordcounter.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

namespace {

// The file's name is cut in its middle beyond this width, its whole path in the tooltip.
constexpr int fileNameWidth = 280;

QLabel* makePart(QStatusBar* bar, const char* name, const char* description)
{
    auto* label = new QLabel(bar);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleDescription(QString::fromLatin1(description));
    label->setFocusPolicy(Qt::NoFocus);
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(6, 0, 6, 0);
    return label;
}

// A thin line between two parts.
QFrame* addSeparator(QStatusBar* bar)
{
    auto* line = new QFrame(bar);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    bar->addPermanentWidget(line);
    return line;
}

QString number(qsizetype n)
{
    // The program's words are English, and so are its numbers: "12,345".
    static const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    return english.toString(qint64(n));
}

} // namespace

QString StatusLine::amount(qint64 n, const char* one, const char* many)
{
    return number(n) + u' ' + QString::fromLatin1(n == 1 ? one : many);
}

StatusLine::StatusLine(QStatusBar* bar, QPlainTextEdit* box)
    : QObject(bar), m_box(box), m_counter(new WordCounter(box->document())),
      m_action(makePart(bar, "lastAction", "What the last command did")),
      m_controls(new QWidget(bar)),
      m_file(makePart(bar, "savedFile", "The file your writing was last saved to")),
      m_size(makePart(bar, "textSize", "The text size of your writing")),
      m_words(makePart(bar, "wordCount", "Words in your writing")), m_kind(new QToolButton(bar)),
      m_countdown(makePart(bar, "countdownLeft", "The countdown's time left")),
      m_goal(new QWidget(bar)), m_goalBar(new GoalBar(m_goal)),
      m_goalWords(makePart(bar, "goalWords", "Your words on the way to your word goal")),
      m_refresh(new QTimer(this)), m_actionTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("status"));
    bar->setSizeGripEnabled(false);
    // A shade darker than the window's face, so that it stands apart from the face beyond the
    // board: a palette, where a style sheet would cost a style of its own.
    QPalette shade = bar->palette();
    shade.setColor(QPalette::Window, shade.color(QPalette::Window).darker(106));
    bar->setPalette(shade);
    bar->setAutoFillBackground(true);
    // However long the words, they never widen the window: what does not fit is cut off. They
    // stand on the right, beside the other parts: the window's left edge lies off the screen
    // when it is not maximised.
    m_action->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_action->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bar->addWidget(m_action, 1);
    // A button that takes no focus: Ctrl+K opens the same choice from the keyboard.
    m_kind->setObjectName(QStringLiteral("kind"));
    m_kind->setFocusPolicy(Qt::NoFocus);
    m_kind->setAutoRaise(true);
    m_kind->setAccessibleDescription(
        QStringLiteral("The kind of first words and subjects that GO draws; Ctrl+K chooses it"));
    m_kind->setToolTip(QStringLiteral("Choose the kind of prompt (Ctrl+K)"));
    connect(m_kind, &QToolButton::clicked, this, &StatusLine::kindClicked);
    bar->addPermanentWidget(m_kind);
    addSeparator(bar);
    m_controls->setObjectName(QStringLiteral("statusControls"));
    auto* row = new QHBoxLayout(m_controls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    bar->addPermanentWidget(m_controls);
    m_controlsSeparator = addSeparator(bar);
    bar->addPermanentWidget(m_file);
    m_fileSeparator = addSeparator(bar);
    bar->addPermanentWidget(m_size);
    addSeparator(bar);
    bar->addPermanentWidget(m_countdown);
    m_countdownSeparator = addSeparator(bar);
    bar->addPermanentWidget(m_words);
    // The goal stands beside the count it is measured by.
    auto* goalLayout = new QHBoxLayout(m_goal);
    goalLayout->setContentsMargins(6, 0, 0, 0);
    goalLayout->setSpacing(0);
    goalLayout->addWidget(m_goalBar, 0, Qt::AlignVCenter);
    m_goalWords->setParent(m_goal);
    goalLayout->addWidget(m_goalWords);
    m_goal->setFocusPolicy(Qt::NoFocus);
    bar->addPermanentWidget(m_goal);
    m_controls->hide();
    m_controlsSeparator->hide();
    m_file->hide();
    m_fileSeparator->hide();
    m_countdown->hide();
    m_countdownSeparator->hide();
    m_goal->hide();

    m_refresh->setObjectName(QStringLiteral("countShown"));
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(refreshEvery);
    connect(m_refresh, &QTimer::timeout, this, &StatusLine::refresh);
    m_actionTimer->setObjectName(QStringLiteral("actionShown"));
    m_actionTimer->setSingleShot(true);
    m_actionTimer->setInterval(actionShown);
    connect(m_actionTimer, &QTimer::timeout, m_action, &QLabel::clear);

    connect(m_counter, &WordCounter::changed, this, &StatusLine::refreshSoon);
    connect(box, &QPlainTextEdit::selectionChanged, this, &StatusLine::refreshSoon);
    refresh();
}

void StatusLine::addPart(QWidget* part)
{
    auto* bar = static_cast<QStatusBar*>(parent());
    addSeparator(bar);
    bar->addPermanentWidget(part);
}

void StatusLine::showAction(const QString& words)
{
    m_action->setText(words);
    m_actionTimer->start();
}

QToolButton* StatusLine::addControl(QAction* action, const QString& caption, const QString& keys)
{
    auto* button = new QToolButton(m_controls);
    button->setObjectName(action->objectName() + QStringLiteral("Control"));
    button->setText(caption);
    button->setAutoRaise(true);
    // Tab goes round the board alone; the keys reach the command from anywhere in the window.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(action->text() + QStringLiteral(" (") + keys + u')');
    // Its name without the dots that show a dialog follows, which a screen reader would read.
    QString name = caption;
    if (name.endsWith(u'…'))
        name.chop(1);
    button->setAccessibleName(name);
    button->setAccessibleDescription(keys);
    // No taller than the line, which is as tall as the menu bar.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    connect(button, &QToolButton::clicked, action, &QAction::trigger);
    m_controls->layout()->addWidget(button);
    m_controls->show();
    m_controlsSeparator->show();
    return button;
}

void StatusLine::showSaved(const QString& path)
{
    m_savedPath = path;
    m_file->setToolTip(QDir::toNativeSeparators(path));
    refresh();
}

void StatusLine::showTextSize(qreal points)
{
    m_size->setText(QStringLiteral("Text size %1 pt").arg(points));
}

void StatusLine::showCountdown(const QString& text)
{
    m_countdown->setText(text);
    m_countdown->setVisible(!text.isEmpty());
    m_countdownSeparator->setVisible(!text.isEmpty());
}

void StatusLine::showGoal(qsizetype written, qsizetype goal)
{
    m_goal->setVisible(goal > 0);
    if (goal <= 0)
        return;
    m_goalWords->setText(number(written) + QStringLiteral(" of ") + amount(goal, "word", "words"));
    m_goalBar->setPermille(int(std::min<qsizetype>(written, goal) * 1000 / goal));
}

void StatusLine::showKind(const QString& name)
{
    m_kind->setText(QStringLiteral("Kind: ") + name);
    m_kind->setAccessibleName(QStringLiteral("Kind of prompt: ") + name);
}

qsizetype StatusLine::wordTotal() const
{
    return m_counter->total();
}

void StatusLine::writingChanged()
{
    refreshSoon();
}

QString StatusLine::words() const
{
    const qsizetype total = m_counter->total();
    const QTextCursor cursor = m_box->textCursor();
    const QString all = amount(total, "word", "words");
    if (!cursor.hasSelection())
        return all;
    return number(m_counter->between(cursor.selectionStart(), cursor.selectionEnd())) +
           QStringLiteral(" of ") + all;
}

QString StatusLine::whereYouAre(std::chrono::seconds stopwatch, const QString& beforeStopwatch,
                                const QString& afterStopwatch)
{
    refresh();
    QStringList parts{words()};
    if (!beforeStopwatch.isEmpty())
        parts << beforeStopwatch;
    parts << timeWords(stopwatch) + QStringLiteral(" on the stopwatch");
    if (!afterStopwatch.isEmpty())
        parts << afterStopwatch;
    return parts.join(QStringLiteral("; "));
}

QString StatusLine::timeWords(std::chrono::seconds time)
{
    using namespace std::chrono;
    const auto h = duration_cast<hours>(time);
    const auto m = duration_cast<minutes>(time - h);
    const auto s = time - h - m;
    QStringList parts;
    if (h.count() != 0)
        parts << amount(h.count(), "hour", "hours");
    if (m.count() != 0)
        parts << amount(m.count(), "minute", "minutes");
    if (s.count() != 0 || parts.isEmpty())
        parts << amount(s.count(), "second", "seconds");
    return parts.join(u' ');
}

void StatusLine::refreshSoon()
{
    // Not restarted by every key, so that the count keeps up while the writer types on.
    if (!m_refresh->isActive())
        m_refresh->start();
}

void StatusLine::refresh()
{
    m_refresh->stop();
    m_words->setText(words());
    Q_EMIT counted(m_counter->total());
    if (m_savedPath.isEmpty())
        return;
    const QString name = QFileInfo(m_savedPath).fileName();
    const QString shown = m_file->fontMetrics().elidedText(name, Qt::ElideMiddle, fileNameWidth);
    m_file->setText(m_box->document()->isModified() ? shown + QStringLiteral(" – not saved")
                                                    : shown);
    m_file->show();
    m_fileSeparator->show();
}
