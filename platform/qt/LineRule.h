// Private to the platform: which pixels a line covers. Our rule draws the start point and
// leaves out the end point, whichever way the line runs; Qt's leaves out the larger end
// along the line's main axis, so a line drawn right to left or bottom to top came out one
// pixel off at both ends. This is the one place that settles the difference.
#pragma once

#include "platform/WinTypes.h"

#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRectF>

#include <functional>
#include <vector>

// The pixels of a horizontal or vertical line from `from` to `to` with a pen `width` wide
// (0 and 1 draw one pixel): `width` pixels across, centred as Qt centres a wide pen, from
// the start up to the end. Empty for a line of no length; false for a line along no axis.
bool AxisLineRect(QPoint from, QPoint to, int width, QRect& rect);

// A line of any direction with a pen 2 or more wide, as one run of pixels a row, each
// within `bounds`: the pixels whose centres lie in the flat-ended band `width` wide
// centred on the line. The band runs from the start to the end, slid along the line so
// that the start pixel is in and the end pixel out.
void ForEachWideLineRun(QPoint from, QPoint to, int width, const QRect& bounds,
                        const std::function<void(const QRect& run)>& fill);

// The runs of the last few wide lines off the axes that lay wholly inside their bounds,
// relative to their starts: a band's pixels depend only on where they lie from its start,
// so the same line moved (each stroke of every box's mark on a board) is worked out once.
class CWideLineShapes {
public:
    // As ForEachWideLineRun.
    void ForEachRun(QPoint from, QPoint to, int width, const QRect& bounds,
                    const std::function<void(const QRect& run)>& fill);

private:
    struct Shape {
        QPoint delta;
        int width = -1;
        std::vector<QRect> runs;
    };
    Shape m_shapes[2]; // a cross's two strokes
    int m_nNext = 0;   // the shape replaced next
};

// Where the pixels of an outlined figure go: the path of a pen `width` wide runs inset
// so that the whole outline stays inside left..right-1 and top..bottom-1, as the
// rectangle convention asks. Empty when the figure has no room for its path.
QRectF InsideFrame(const CRect& rect, int width);

// How the drawing surfaces draw lines: the program's way, or one of the two ways its
// pixels are tested against, which only the test driver chooses (TestAccess::SetLineWay).
enum class LineWay {
    HeldBack, // lines along an axis are rectangles, held back (the program's way)
    AtOnce,   // the same rectangles, each written as it comes
    Stroker,  // every line through the stroker
};

// A one-pixel line of any direction through the painter's stroker, with the painter's pen.
void StrokeThinLine(QPainter& painter, QPoint from, QPoint to);

// Any line, drawn with the painter's pen (`width` as in ToQPen) by the stroker where Qt's
// band is exact, and run by run where it is not: the straightforward way, which the
// rectangles and batches of the drawing surfaces are tested against.
void StrokeLine(QPainter& painter, QPoint from, QPoint to, int width);
