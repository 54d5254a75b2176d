// Private to the platform: what stands behind a drawing surface (CDC and CPaintDC): its
// painter, the objects selected into it, and the fills it holds back.
#pragma once

#include "platform/Brush.h"
#include "platform/DC.h"
#include "platform/Pen.h"
#include "platform/qt/FillBatch.h"
#include "platform/qt/LineRule.h"
#include "platform/qt/PictureImpl.h"
#include "platform/qt/QtConvert.h"

#include <QPainter>
#include <QRegion>

struct CDC::Impl {
    bool memory = false;
    QPainter ownPainter;
    QPainter* painter = nullptr;
    CBitmap* bitmap = nullptr;
    CPen* penObject = nullptr;
    CBrush* brushObject = nullptr;
    CPen pen{PS_SOLID, 1, RGB(0, 0, 0)};
    CBrush brush{RGB(255, 255, 255)};
    CPoint position;
    bool penApplied = false;
    int savedStates = 0;
    QRegion update;              // a paint surface's update region; empty for a memory surface
    CFillBatch fills;            // a memory surface's fills not yet written: reached only by Fill and Painter
    CWideLineShapes wideLines;   // the last wide lines off the axes, for the next ones like them

    // The painter of every drawing call but Fill, with what is held back written first, so
    // nothing drawn after a fill goes under it. Null when there is nothing to draw on.
    QPainter* Painter()
    {
        if (!fills.IsEmpty() && painter != nullptr && bitmap != nullptr)
            fills.Flush(bitmap->m_pImpl->image, *painter);
        return painter;
    }
    // The same with the selected pen handed over, once per selection rather than once per line.
    QPainter* PainterWithPen()
    {
        QPainter* target = Painter();
        if (target != nullptr && !penApplied) {
            target->setPen(ToQPen(pen));
            penApplied = true;
        }
        return target;
    }
    // Fills a rectangle of pixels in `colour`: held back on an unclipped memory surface,
    // at once anywhere else (a paint surface, or after IntersectClipRect).
    void Fill(const QRect& rect, const QColor& colour);

    void Begin(QPainter* target)
    {
        painter = target;
        penApplied = false;
        savedStates = 0;
        if (painter != nullptr) {
            painter->setRenderHint(QPainter::Antialiasing, false);
            painter->setCompositionMode(QPainter::CompositionMode_Source);
        }
    }
    void ReleaseBitmap()
    {
        Painter();
        if (ownPainter.isActive())
            ownPainter.end();
        if (painter == &ownPainter)
            painter = nullptr;
        if (bitmap != nullptr)
            bitmap->m_pImpl->selectedInto = nullptr;
        bitmap = nullptr;
    }
};
