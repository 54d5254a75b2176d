// Private to the platform: what stands behind its objects, shared by the sources that work
// them: a window's state, a drawing surface's, a bitmap's, a font's and an icon's.
#pragma once

#include "platform/Bitmap.h"
#include "platform/Brush.h"
#include "platform/DC.h"
#include "platform/Font.h"
#include "platform/Menu.h"
#include "platform/Pen.h"
#include "platform/Wnd.h"
#include "platform/qt/FillBatch.h"
#include "platform/qt/LineRule.h"
#include "platform/qt/QtConvert.h"

#include <QFont>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

struct CWnd::State {
    QPointer<QWidget> widget;          // the window or control behind the object, if any
    QPainter* paintPainter = nullptr;  // lent to CPaintDC for one WM_PAINT
    QRegion paintRegion;               // what that paint brings up to date
    UINT message = 0;                  // the message being handled, for Default()
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::unique_ptr<CMenu> systemMenu;
    std::map<int, QPointer<QWidget>> controls;                 // a dialog's controls by id
    std::vector<QPointer<QWidget>> items;                      // and all of them in template order
    mutable std::map<int, std::unique_ptr<CWnd>> itemWrappers; // what GetDlgItem hands out
    HICON icons[2] = {nullptr, nullptr};                       // small, big
    std::map<UINT_PTR, QPointer<QTimer>> timers;               // by id; they go with the window

    QWidget* Control(int id) const
    {
        const auto found = controls.find(id);
        return found == controls.end() ? nullptr : found->second.data();
    }
};

struct CFont::Impl {
    QFont font;
    bool created = false;
};

struct CMenu::Impl {
    QPointer<QMenu> menu;
    CWnd* owner = nullptr; // receives WM_SYSCOMMAND with an item's id
};

struct CBitmap::Impl {
    QImage image;                 // read through Picture() while a surface holds it
    CDC* selectedInto = nullptr;
    // The pixels, with what the surface holding the bitmap has held back written first.
    QImage& Picture();
};

// An icon resource: its pictures at every size it was drawn in, largest first.
struct HICON__ {
    QList<QImage> images;
};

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
