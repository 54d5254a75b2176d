// Drawing surfaces on QPainter. A memory surface keeps one painter open on its selected
// bitmap, so drawing a line costs one QPainter call. Antialiasing stays off: every
// pixel is exact.
#include "platform/DC.h"

#include "platform/Bitmap.h"
#include "platform/qt/DCImpl.h"
#include "platform/qt/TestAccess.h"
#include "platform/qt/LineRule.h"
#include "platform/qt/QtConvert.h"

#include <algorithm>

namespace {

// The program draws the held-back way; only the test driver chooses another.
LineWay s_lineWay = LineWay::HeldBack;

} // namespace

void TestAccess::SetLineWay(LineWay way)
{
    // The setting is shared by all surfaces and counts from the next line or fill; fills already
    // held back stay waiting until a painter is asked for.
    s_lineWay = way;
}

QImage& CBitmap::Impl::Picture()
{
    // Called only for its side effect of writing the surface's held-back fills into this image.
    if (selectedInto != nullptr)
        selectedInto->m_pImpl->Painter();
    return image;
}

// Callers check first that there is a painter, as it is used here unchecked.
void CDC::Impl::Fill(const QRect& rect, const QColor& colour)
{
    // A small fill with nothing held back before it costs less written at once, and on an
    // unclipped memory surface straight into its pixels: the runs of a box's mark are many
    // and a painter's call costs more than their pixels.
    constexpr long long kSmallFill = 4096;
    // Multiplied as long long, since the area of a large rectangle can overflow an int. 64 x 64 is
    // 4096 and still small; 65 x 64 is 4160 and is not.
    const bool small = static_cast<long long>(rect.width()) * rect.height() <= kSmallFill;
    if (!memory || bitmap == nullptr || painter->hasClipping()) {
        Painter()->fillRect(rect, colour);
        return;
    }
    QImage& image = bitmap->m_pImpl->image;
    // Pixels written without the painter miss its clipping to the image, so the rectangle is cut
    // here.
    const QRect within = rect & image.rect();
    // Once one fill waits, later ones must wait too, small or not, or they would end up under it.
    // A fill not held back is written directly if nothing waits and WriteNow accepts it; otherwise
    // Painter() writes the waiting ones first and then draws it.
    if (s_lineWay == LineWay::HeldBack && !(small && fills.IsEmpty()))
        fills.Add(within, colour.rgb());
    else if (!fills.IsEmpty() || !CFillBatch::WriteNow(image, within, colour.rgb()))
        Painter()->fillRect(rect, colour);
}

CDC::CDC() : m_pImpl(std::make_unique<Impl>()) {}

CDC::~CDC()
{
    // Writes what is held back, ends the painter and clears the bitmap's link to this surface,
    // which the bitmap may outlive.
    m_pImpl->ReleaseBitmap();
}

BOOL CDC::CreateCompatibleDC(CDC* /*dc*/)
{
    if (m_pImpl->memory)
        return FALSE;
    m_pImpl->memory = true;
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    if (!m_pImpl->memory)
        return FALSE;
    m_pImpl->ReleaseBitmap();
    m_pImpl->memory = false;
    return TRUE;
}

bool CDC::IsCreated() const
{
    // A paint surface is not marked as memory, so its painter is what shows it exists.
    return m_pImpl->memory || m_pImpl->painter != nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    CBitmap* previous = m_pImpl->bitmap;
    if (!m_pImpl->memory)
        return nullptr;
    // A bitmap belongs to one surface at a time, so one already selected, even into this surface,
    // is refused and the current selection stays.
    if (bitmap != nullptr && (bitmap->m_pImpl->image.isNull() || bitmap->m_pImpl->selectedInto != nullptr))
        return nullptr;
    // Must come before the new bitmap is stored: the held-back fills belong to the old one.
    m_pImpl->ReleaseBitmap();
    if (bitmap != nullptr) {
        m_pImpl->bitmap = bitmap;
        bitmap->m_pImpl->selectedInto = this;
        // If the painter cannot start, `painter` stays null and the drawing calls return early.
        if (m_pImpl->ownPainter.begin(&bitmap->m_pImpl->image))
            m_pImpl->Begin(&m_pImpl->ownPainter);
    }
    return previous;
}

CPen* CDC::SelectObject(CPen* pen)
{
    CPen* previous = m_pImpl->penObject;
    if (pen != nullptr) {
        m_pImpl->penObject = pen;
        // Drawing uses this copy, so changing the pen object afterwards has no effect until it is
        // selected again. The pointer is kept only to be returned as the previous pen.
        m_pImpl->pen = *pen;
        m_pImpl->penApplied = false;
    }
    return previous;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    CBrush* previous = m_pImpl->brushObject;
    if (brush != nullptr) {
        m_pImpl->brushObject = brush;
        // No flag is needed as for the pen, because the drawing calls pass the brush's colour each
        // time.
        m_pImpl->brush = *brush;
    }
    return previous;
}

void CDC::FillRect(const CRect* rect, CBrush* brush)
{
    if (m_pImpl->painter == nullptr || rect == nullptr || brush == nullptr || rect->IsRectEmpty())
        return;
    m_pImpl->Fill(ToQRect(*rect), ToQColor(brush->GetColor()));
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    const CRect rect(left, top, right, bottom);
    if (m_pImpl->painter == nullptr || rect.IsRectEmpty())
        return FALSE;
    // Also writes the held-back fills, which would otherwise cover this rectangle later.
    QPainter* painter = m_pImpl->PainterWithPen();
    const QRectF path = InsideFrame(rect, m_pImpl->pen.GetWidth());
    painter->fillRect(ToQRect(rect), ToQColor(m_pImpl->brush.GetColor()));
    painter->setBrush(Qt::NoBrush);
    // With no path for the frame, the pen's colour covers the whole rectangle.
    if (path.isNull())
        painter->fillRect(ToQRect(rect), ToQColor(m_pImpl->pen.GetColor()));
    else
        painter->drawRect(path);
    return TRUE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    const QRectF path = InsideFrame(CRect(left, top, right, bottom), m_pImpl->pen.GetWidth());
    if (m_pImpl->painter == nullptr || path.isNull())
        return FALSE;
    QPainter* painter = m_pImpl->PainterWithPen();
    painter->setBrush(ToQColor(m_pImpl->brush.GetColor()));
    painter->drawEllipse(path);
    return TRUE;
}

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint previous = m_pImpl->position;
    m_pImpl->position = CPoint(x, y);
    return previous;
}

BOOL CDC::LineTo(int x, int y)
{
    const QPoint from(m_pImpl->position.x, m_pImpl->position.y);
    const QPoint to(x, y);
    // The position moves even when there is no painter and the call returns FALSE.
    m_pImpl->position = CPoint(x, y);
    const QPainter* target = m_pImpl->painter;
    if (target == nullptr)
        return FALSE;
    const int width = m_pImpl->pen.GetWidth();
    const QColor colour = ToQColor(m_pImpl->pen.GetColor());
    QRect rect;
    // Lines along an axis and wide slanted ones become rectangles for Fill, so they can be held
    // back. Thin slanted ones need the painter, which first writes everything waiting.
    if (s_lineWay == LineWay::Stroker) {
        StrokeLine(*m_pImpl->PainterWithPen(), from, to, width);
    } else if (AxisLineRect(from, to, width, rect)) {
        m_pImpl->Fill(rect, colour);
    } else if (width > 1) {
        // Runs are worked out only where they can show: on the surface, inside its clip.
        QRect bounds(0, 0, target->device()->width(), target->device()->height());
        // Rounded outward, so no pixel inside the clip is lost.
        if (target->hasClipping())
            bounds &= target->clipBoundingRect().toAlignedRect();
        m_pImpl->wideLines.ForEachRun(from, to, width, bounds, [&](const QRect& run) { m_pImpl->Fill(run, colour); });
    } else {
        StrokeThinLine(*m_pImpl->PainterWithPen(), from, to);
    }
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop)
{
    // The source needs a selected bitmap, so a paint surface cannot be copied from.
    if (m_pImpl->painter == nullptr || source == nullptr || source->m_pImpl->bitmap == nullptr || rop != SRCCOPY)
        return FALSE;
    if (width <= 0 || height <= 0)
        return FALSE;
    // Picture() brings the source up to date, and Painter() below does the same for the target
    // before the copy lands on it.
    const QImage& image = source->m_pImpl->bitmap->m_pImpl->Picture();
    m_pImpl->Painter()->drawImage(QPoint(x, y), image, QRect(xSrc, ySrc, width, height));
    return TRUE;
}

BOOL CDC::DrawIcon(int x, int y, HICON icon)
{
    if (m_pImpl->painter == nullptr || icon == nullptr || icon->images.isEmpty())
        return FALSE;
    QPainter* painter = m_pImpl->Painter();
    // Surfaces normally overwrite pixels, which would copy an icon's transparent parts too.
    // Blending is switched on for this one image and must be switched back for later drawing.
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->drawImage(QPoint(x, y), icon->images.front());
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    return TRUE;
}

int CDC::SaveDC()
{
    if (m_pImpl->painter == nullptr)
        return 0;
    m_pImpl->Painter()->save();
    // States count from 1, which leaves 0 to mean failure.
    return ++m_pImpl->savedStates;
}

BOOL CDC::RestoreDC(int saved)
{
    if (m_pImpl->painter == nullptr || saved < 1 || saved > m_pImpl->savedStates)
        return FALSE;
    QPainter* painter = m_pImpl->Painter();
    // Undoes the named state and those saved after it: with three saved, RestoreDC(2) restores
    // twice and leaves one.
    while (m_pImpl->savedStates >= saved) {
        painter->restore();
        --m_pImpl->savedStates;
    }
    // The painter is back to the pen it had when saved, which may not be the selected one, so the
    // next line hands it over again.
    m_pImpl->penApplied = false;
    return TRUE;
}

void CDC::IntersectClipRect(const CRect* rect)
{
    if (m_pImpl->painter == nullptr || rect == nullptr)
        return;
    // Fills asked for before the clip are written before it is set, so it does not cut them.
    QPainter* painter = m_pImpl->Painter();
    // The first rectangle sets the clip; later ones can only narrow it.
    painter->setClipRect(ToQRect(*rect), painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

COLORREF CDC::GetPixel(int x, int y) const
{
    return m_pImpl->bitmap != nullptr ? m_pImpl->bitmap->GetPixel(x, y) : CLR_INVALID;
}

bool CDC::GetUpdateRects(std::vector<CRect>& rects) const
{
    // Emptied first, so a FALSE answer never leaves old rectangles behind.
    rects.clear();
    if (m_pImpl->memory || m_pImpl->update.isEmpty())
        return false;
    for (const QRect& rect : m_pImpl->update)
        rects.push_back(FromQRect(rect));
    return true;
}
