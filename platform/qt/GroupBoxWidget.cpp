#include "platform/qt/GroupBoxWidget.h"

#include <QPainter>

CGroupBoxWidget::CGroupBoxWidget(const QString& caption, QWidget* parent) : QWidget(parent), m_caption(caption) {}

void CGroupBoxWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int top = metrics.height() / 2;
    // An etched line: a dark one with a light one below and right of it.
    const QRect frame(0, top, width() - 2, height() - top - 2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.translated(1, 1));
    if (m_caption.isEmpty())
        return;
    // The caption starts one character in, with a blank's room on either side cut out of the line.
    const int gap = metrics.horizontalAdvance(QLatin1Char(' ')) / 2;
    const QRect text(metrics.averageCharWidth(), 0, metrics.horizontalAdvance(m_caption) + 2 * gap, metrics.height());
    painter.fillRect(text, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
}
