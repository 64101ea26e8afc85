// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "status/statusline.h"

#include "status/wordcounter.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextCursor>
#include <QTimer>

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

QString amount(qint64 n, const char* one, const char* many)
{
    return number(n) + u' ' + QString::fromLatin1(n == 1 ? one : many);
}

} // namespace

StatusLine::StatusLine(QStatusBar* bar, QPlainTextEdit* box)
    : QObject(bar), m_box(box), m_counter(new WordCounter(box->document())),
      m_action(makePart(bar, "lastAction", "What the last command did")),
      m_file(makePart(bar, "savedFile", "The file your writing was last saved to")),
      m_size(makePart(bar, "textSize", "The text size of your writing")),
      m_words(makePart(bar, "wordCount", "Words in your writing")), m_refresh(new QTimer(this)),
      m_actionTimer(new QTimer(this))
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
    bar->addPermanentWidget(m_file);
    m_fileSeparator = addSeparator(bar);
    bar->addPermanentWidget(m_size);
    addSeparator(bar);
    bar->addPermanentWidget(m_words);
    m_file->hide();
    m_fileSeparator->hide();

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

QString StatusLine::whereYouAre(std::chrono::seconds stopwatch)
{
    refresh();
    // The countdown's time left joins these once there is one.
    return words() + QStringLiteral("; ") + timeWords(stopwatch) +
           QStringLiteral(" on the stopwatch");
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
    if (m_savedPath.isEmpty())
        return;
    const QString name = QFileInfo(m_savedPath).fileName();
    const QString shown = m_file->fontMetrics().elidedText(name, Qt::ElideMiddle, fileNameWidth);
    m_file->setText(m_box->document()->isModified() ? shown + QStringLiteral(" – not saved")
                                                    : shown);
    m_file->show();
    m_fileSeparator->show();
}
