// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pad/printout.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace printout {
namespace {

const QColor ink(Qt::black);
const QColor grey(0x55, 0x55, 0x55);

QString amount(int n, const char* one, const char* many)
{
    return QString::number(n) + u' ' + QString::fromLatin1(n == 1 ? one : many);
}

// The pages as one document on the device, in its pixels.
class Layout
{
public:
    Layout(QPagedPaintDevice& device, const Printout& printout)
    {
        m_footerFont = QFont(printout.font.family());
        m_footerFont.setPointSizeF(9);
        m_width = device.width();
        m_footer = 2.5 * QFontMetricsF(m_footerFont, &device).height();
        m_bodyHeight = device.height() - m_footer;
        m_document.documentLayout()->setPaintDevice(&device);
        m_document.setDocumentMargin(0);
        m_document.setPageSize(QSizeF(m_width, m_bodyHeight));
        m_document.setDefaultFont(printout.font);
        // A word wider than the page is broken rather than cut off at its edge.
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_document.setDefaultTextOption(wrap);
        fill(printout);
    }

    int pageCount() const { return m_document.pageCount(); }

    void paintPage(QPainter& painter, int page) const
    {
        const QRectF body(0, (page - 1) * m_bodyHeight, m_width, m_bodyHeight);
        painter.save();
        painter.translate(0, -body.top());
        painter.setClipRect(body);
        QAbstractTextDocumentLayout::PaintContext context;
        // A pixel inside the page at its top and foot: a line moved to the next page begins
        // exactly where this one ends, and would be drawn here too, out of sight but in the
        // text that a PDF reader finds.
        context.clip = body.adjusted(0, 1, 0, -1);
        context.palette.setColor(QPalette::Text, ink);
        m_document.documentLayout()->draw(&painter, context);
        painter.restore();

        painter.setFont(m_footerFont);
        painter.setPen(grey);
        painter.drawText(QRectF(0, m_bodyHeight, m_width, m_footer),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Page %1 of %2").arg(page).arg(pageCount()));
    }

private:
    // The layout takes margins in pixels of a 96 dpi screen and scales them to the device itself.
    static qreal pixels(qreal points) { return points * 96.0 / 72.0; }

    QTextCharFormat text(const QFont& base, qreal points, bool bold, const QColor& colour) const
    {
        QFont font(base);
        font.setPointSizeF(points);
        font.setWeight(bold ? QFont::Bold : QFont::Normal);
        QTextCharFormat format;
        format.setFont(font);
        format.setForeground(colour);
        return format;
    }

    // A paragraph, or several where the text has line breaks, with room above it.
    void add(const QString& words, const QTextCharFormat& format, qreal above,
             qreal lineHeight = 100)
    {
        QTextBlockFormat block;
        block.setTopMargin(pixels(above));
        block.setLineHeight(lineHeight, QTextBlockFormat::ProportionalHeight);
        if (!m_started) {
            m_cursor.setBlockFormat(block);
            m_cursor.setBlockCharFormat(format);
        } else {
            m_cursor.insertBlock(block, format);
        }
        m_started = true;
        m_cursor.insertText(words, format);
    }

    void fill(const Printout& printout)
    {
        QFont plain(printout.font);
        plain.setWeight(QFont::Normal);
        if (!printout.title.isEmpty())
            add(printout.title, text(plain, 16, true, ink), 0);
        add(printout.date, text(plain, 10.5, false, grey), 2);
        if (!printout.stopwatch.isEmpty())
            add(QStringLiteral("Time on the stopwatch: ") + printout.stopwatch,
                text(plain, 10.5, false, grey), 1);
        for (const Printout::Prompt& prompt : printout.prompts) {
            add(prompt.caption, text(plain, 9.5, true, grey), 10);
            add(prompt.text, text(plain, 12, false, ink), 1);
        }
        // A rule between what the writing answers and the writing.
        QTextBlockFormat rule;
        rule.setTopMargin(pixels(12));
        rule.setBottomMargin(pixels(12));
        rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                         QTextLength(QTextLength::PercentageLength, 100));
        m_cursor.insertBlock(rule);
        QFont writing(printout.font);
        writing.setPointSizeF(12);
        // Its lines as the box has them: no room between them but a little leading.
        add(printout.writing, text(writing, 12, printout.font.bold(), ink), 0, 115);
    }

    QTextDocument m_document;
    QTextCursor m_cursor{&m_document};
    bool m_started = false;
    QFont m_footerFont;
    qreal m_width = 0;
    qreal m_footer = 0;
    qreal m_bodyHeight = 0;
};

} // namespace

QString stopwatchWords(int hours, int minutes, int seconds)
{
    QStringList parts;
    if (hours != 0)
        parts << amount(hours, "hour", "hours");
    if (minutes != 0)
        parts << amount(minutes, "minute", "minutes");
    if (seconds != 0)
        parts << amount(seconds, "second", "seconds");
    return parts.join(u' ');
}

bool paint(QPagedPaintDevice& device, const Printout& printout, const Pages& pages, int* pageCount)
{
    // Room at the left and right for a teacher's notes, and enough at the foot for the page's
    // number.
    device.setPageMargins(QMarginsF(20, 18, 20, 12), QPageLayout::Millimeter);
    const Layout layout(device, printout);
    const int total = layout.pageCount();
    if (pageCount)
        *pageCount = total;

    QList<int> order;
    for (int page = std::max(pages.from, 1);
         page <= (pages.to > 0 ? std::min(pages.to, total) : total); ++page)
        order.append(page);
    if (pages.lastFirst)
        std::reverse(order.begin(), order.end());
    QList<int> sequence;
    for (int copy = 0; copy < (pages.collate ? pages.copies : 1); ++copy)
        for (int page : order)
            for (int again = 0; again < (pages.collate ? 1 : pages.copies); ++again)
                sequence.append(page);
    if (sequence.isEmpty())
        return true;

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (qsizetype i = 0; i < sequence.size(); ++i) {
        if (i != 0 && !device.newPage())
            return false;
        layout.paintPage(painter, sequence[i]);
    }
    return painter.end();
}

} // namespace printout
