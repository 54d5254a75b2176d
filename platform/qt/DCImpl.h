// Private to the platform: what stands behind a drawing surface, shared by the memory
// surface (DC.cpp) and the paint surface (PaintDC.cpp).
#pragma once

#include "platform/Bitmap.h"
#include "platform/Brush.h"
#include "platform/DC.h"
#include "platform/Pen.h"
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
        if (ownPainter.isActive())
            ownPainter.end();
        if (painter == &ownPainter)
            painter = nullptr;
        if (bitmap != nullptr)
            bitmap->m_pImpl->selectedInto = nullptr;
        bitmap = nullptr;
    }
};
