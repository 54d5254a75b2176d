// Private to the platform: what stands behind a drawing surface, shared by the memory
// surface (DC.cpp) and the paint surface (PaintDC.cpp).
#pragma once

#include "platform/Bitmap.h"
#include "platform/Brush.h"
#include "platform/DC.h"
#include "platform/Pen.h"
#include "platform/qt/FillBatch.h"
#include "platform/qt/QtConvert.h"

#include <QPainter>
#include <QRegion>

#include <vector>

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
    CFillBatch fills;            // a memory surface's fills not yet written (see FlushFills)

    // Writes the held-back fills; every drawing and reading of the picture comes after it.
    void FlushFills()
    {
        if (fills.IsEmpty())
            return;
        if (painter != nullptr && bitmap != nullptr)
            fills.Flush(bitmap->m_pImpl->image, *painter);
        UnlistPending(this);
    }
    // The memory surfaces holding fills back, which GdiFlush writes.
    static std::vector<Impl*>& PendingSurfaces();
    static void ListPending(Impl* surface);
    static void UnlistPending(Impl* surface);
    // Fills a rectangle of pixels in `colour`: held back on an unclipped memory surface,
    // at once anywhere else (a paint surface, or after IntersectClipRect).
    void Fill(const QRect& rect, const QColor& colour);

    // Hands the selected pen to the painter once per selection, not once per line.
    void ApplyPen()
    {
        if (!penApplied) {
            painter->setPen(ToQPen(pen));
            penApplied = true;
        }
    }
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
        FlushFills();
        if (ownPainter.isActive())
            ownPainter.end();
        if (painter == &ownPainter)
            painter = nullptr;
        if (bitmap != nullptr)
            bitmap->m_pImpl->selectedInto = nullptr;
        bitmap = nullptr;
    }
};

// Writes what the surface holding a bitmap has held back, before the bitmap is read or replaced.
void FlushFillsOf(CDC* surface);
