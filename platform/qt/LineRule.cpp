// Lines that leave out their end point in every direction.
//
// Qt's one-pixel line covers the pixels from the smaller to the larger end along its main
// axis (x when the line is at least as wide as it is tall) and leaves out the larger end,
// whichever way it was drawn. Qt's wide pen is a flat-ended band whose pixels are those
// whose centres lie inside it, a centre on its far side counting in; its corners are
// rounded to 1/64 of a pixel, so on a slope the same band drawn the other way can gain or
// lose a pixel. Wide lines off the axes are therefore worked out here, exactly.
#include "platform/qt/LineRule.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Far enough to pass any picture, near enough that Qt's fixed-point clipping keeps it exact.
constexpr int kFar = 1 << 24;

// The pixels between `start` and `end` on one axis, the start drawn and the end left out.
void AlongAxis(int start, int end, int& first, int& past)
{
    first = start < end ? start : end + 1;
    past = start < end ? end : start + 1;
}

// A wide line's band in doubled pixel units, where pixel (x, y) has its centre at
// (2x + 1, 2y + 1) and the line's points are doubled: everything stays an integer. Like
// Qt's fill, a centre on an edge of the band counts in where that edge is the band's left
// one in its row, and out where it is the right one.
class CWideBand {
public:
    CWideBand(QPoint from, QPoint to, int width)
        : m_ax(2LL * from.x()), m_ay(2LL * from.y()), m_dx(to.x() - from.x()), m_dy(to.y() - from.y())
    {
        const long long length2 = m_dx * m_dx + m_dy * m_dy;
        m_reach2 = static_cast<__int128>(width) * width * length2;
        // Along the line, a centre's place is (centre - 2 from) . (dx, dy). Qt's band ends
        // at 0 and 2 length2; the start pixel's centre is at dx + dy, the end pixel's at
        // 2 length2 + dx + dy. Where that leaves the start out, the band slides back by
        // twice dx + dy, so the start pixel is as far in as the end pixel is out (on an
        // exact anti-diagonal, by the least step that does it).
        const long long start = m_dx + m_dy;
        const bool qtKeepsStart = m_dx > 0 ? start >= 0 : start > 0;
        m_first = qtKeepsStart ? 0 : start < 0 ? 2 * start : -1;
        m_past = m_first + 2 * length2;
    }

    bool Holds(long long x, long long y) const
    {
        const long long cx = 2 * x + 1 - m_ax;
        const long long cy = 2 * y + 1 - m_ay;
        // Both grow to the right along a row (dx and dy are never 0 here).
        const long long along = (m_dx > 0 ? 1 : -1) * (cx * m_dx + cy * m_dy);
        const long long first = m_dx > 0 ? m_first : -m_past;
        const long long past = m_dx > 0 ? m_past : -m_first;
        if (along < first || along >= past)
            return false;
        const long long across = (m_dy > 0 ? 1 : -1) * (cx * m_dy - cy * m_dx);
        const __int128 across2 = static_cast<__int128>(across) * across;
        return across < 0 ? across2 <= m_reach2 : across2 < m_reach2;
    }

private:
    long long m_ax, m_ay, m_dx, m_dy;
    __int128 m_reach2;
    long long m_first, m_past;
};

// A one-pixel line drawn towards the smaller end: Qt leaves out the start and draws the end,
// so the end's slice across the main axis is clipped away and the start set on its own.
void StrokeThinBackwards(QPainter& painter, QPoint from, QPoint to, bool alongX)
{
    const QRect keep = alongX ? QRect(QPoint(to.x() + 1, -kFar), QPoint(kFar, kFar))
                              : QRect(QPoint(-kFar, to.y() + 1), QPoint(kFar, kFar));
    painter.save();
    painter.setClipRect(keep, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.drawLine(from, to);
    painter.restore();
    painter.fillRect(QRect(from, QSize(1, 1)), painter.pen().color());
}

} // namespace

bool AxisLineRect(QPoint from, QPoint to, int width, QRect& rect)
{
    if (from.x() != to.x() && from.y() != to.y())
        return false;
    const int across = width <= 1 ? 1 : width;
    int first = 0;
    int past = 0;
    if (from == to) {
        rect = QRect();
    } else if (from.y() == to.y()) {
        AlongAxis(from.x(), to.x(), first, past);
        rect = QRect(first, from.y() - across / 2, past - first, across);
    } else {
        AlongAxis(from.y(), to.y(), first, past);
        rect = QRect(from.x() - across / 2, first, across, past - first);
    }
    return true;
}

void ForEachWideLineRun(QPoint from, QPoint to, int width, const QRect& bounds,
                        const std::function<void(const QRect& run)>& fill)
{
    if (from.x() == to.x() || from.y() == to.y() || width < 2)
        return; // lines along an axis are AxisLineRect's
    const CWideBand band(from, to, width);
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    const double ux = (to.x() - from.x()) / length;
    const double uy = (to.y() - from.y()) / length;
    // Every pixel of the band lies within half a width (and a pixel) of the segment.
    const int reach = width / 2 + 2;
    const int top = std::max(std::min(from.y(), to.y()) - reach, bounds.top());
    const int bottom = std::min(std::max(from.y(), to.y()) + reach, bounds.bottom());
    for (int y = top; y <= bottom; ++y) {
        // Where this row's centre line meets the band's four edges, in pixels, roughly;
        // the exact test then settles the ends of the run.
        double low = -1e18, high = 1e18;
        const double cy = y + 0.5 - from.y();
        const auto clamp = [&](double base, double slope, double lowValue, double highValue) {
            // base + slope * (x + 0.5 - from.x) between lowValue and highValue; the slopes
            // are never 0, the line being along no axis.
            double a = (lowValue - base) / slope, b = (highValue - base) / slope;
            if (a > b)
                std::swap(a, b);
            low = std::max(low, a + from.x() - 0.5);
            high = std::min(high, b + from.x() - 0.5);
        };
        clamp(cy * uy, ux, -2, length + 2);                     // along the line
        clamp(-cy * ux, uy, -width / 2.0 - 1, width / 2.0 + 1); // across it
        if (low > high)
            continue;
        int left = std::max(static_cast<int>(std::floor(low)) - 1, bounds.left());
        int right = std::min(static_cast<int>(std::ceil(high)) + 1, bounds.right());
        while (left <= right && !band.Holds(left, y))
            ++left;
        while (right >= left && !band.Holds(right, y))
            --right;
        if (left <= right)
            fill(QRect(left, y, right - left + 1, 1));
    }
}

void CWideLineShapes::ForEachRun(QPoint from, QPoint to, int width, const QRect& bounds,
                                const std::function<void(const QRect& run)>& fill)
{
    // Every run lies within the line's box grown by the band's reach and a pixel.
    const int reach = width / 2 + 2;
    const QRect extent = QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach);
    if (!bounds.contains(extent)) {
        ForEachWideLineRun(from, to, width, bounds, fill);
        return;
    }
    const QPoint delta = to - from;
    auto shape = std::find_if(std::begin(m_shapes), std::end(m_shapes),
                              [&](const Shape& known) { return known.delta == delta && known.width == width; });
    if (shape == std::end(m_shapes)) {
        shape = &m_shapes[m_nNext];
        m_nNext = (m_nNext + 1) % static_cast<int>(std::size(m_shapes));
        shape->runs.clear();
        ForEachWideLineRun(QPoint(0, 0), delta, width, extent.translated(-from),
                           [&](const QRect& run) { shape->runs.push_back(run); });
        shape->delta = delta;
        shape->width = width;
    }
    for (const QRect& run : shape->runs)
        fill(run.translated(from));
}

void StrokeThinLine(QPainter& painter, QPoint from, QPoint to)
{
    if (from == to)
        return; // the start is the end, and the end is left out
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const bool alongX = std::abs(dx) >= std::abs(dy);
    if ((alongX ? dx : dy) > 0)
        painter.drawLine(from, to);
    else
        StrokeThinBackwards(painter, from, to, alongX);
}

void StrokeLine(QPainter& painter, QPoint from, QPoint to, int width)
{
    if (width <= 1) {
        StrokeThinLine(painter, from, to);
        return;
    }
    QRect rect;
    if (AxisLineRect(from, to, width, rect)) {
        // Qt's band along an axis is exact: drawn the other way it is the same band, so
        // a line towards the smaller end moves one pixel on to start at its start.
        const QPoint shift(from.x() > to.x() ? 1 : 0, from.y() > to.y() ? 1 : 0);
        if (from != to)
            painter.drawLine(from + shift, to + shift);
        return;
    }
    const QColor colour = painter.pen().color();
    ForEachWideLineRun(from, to, width, QRect(QPoint(-kFar, -kFar), QPoint(kFar, kFar)),
                       [&](const QRect& run) { painter.fillRect(run, colour); });
}

QRectF InsideFrame(const CRect& rect, int width)
{
    const int w = width <= 1 ? 1 : width;
    const int left = rect.left + w / 2;
    const int top = rect.top + w / 2;
    const int right = rect.right - 1 - (w - 1) / 2;
    const int bottom = rect.bottom - 1 - (w - 1) / 2;
    if (right < left || bottom < top)
        return QRectF();
    return QRectF(left, top, right - left, bottom - top);
}
