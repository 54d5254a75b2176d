// The held-back fills of a memory surface.
#include "platform/qt/FillBatch.h"

#include <algorithm>
#include <bit>

namespace {

// Tied to the width of the uint64_t masks in WriteTile: bit x of a row's word stands for column x
// of the tile.
constexpr int kTile = 64;   // pixels a side; one 64-bit word a row
constexpr int kBlock = 8;   // tiles a side
// A batch whose fills add up to no more than this many times their bounding box is
// written fill by fill: there is too little overlap to pay for the bookkeeping.
constexpr long long kOverlapWorthSorting = 2;

// Widened before multiplying: 50000 x 50000 is 2.5 billion, past a 32-bit int.
long long Area(const QRect& rect) { return static_cast<long long>(rect.width()) * rect.height(); }

// Writing the pixels straight would miss a picture the painter shares with another image.
bool CanWriteStraight(const QImage& image) { return image.format() == QImage::Format_RGB32 && image.isDetached(); }

} // namespace

// Empty rectangles are dropped here. m_nArea counts overlapped pixels once per fill, which is what
// lets Flush measure the overlap.
void CFillBatch::Add(const QRect& rect, QRgb colour)
{
    if (rect.isEmpty())
        return;
    m_fills.push_back({rect, colour});
    m_nArea += Area(rect);
}

// Writes nothing and returns false when the pixels can't be reached directly, so the caller has to
// paint the fill another way. The rectangle isn't clipped: it must lie within the image.
bool CFillBatch::WriteNow(QImage& image, const QRect& rect, QRgb colour)
{
    if (!CanWriteStraight(image))
        return false;
    // One look-up of the pixels, not one a row: a mark's runs are rows of a few pixels.
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(bits + y * stride) + rect.left(), rect.width(), colour);
    return true;
}

// Whichever way is taken, the result is as if the fills were painted in the order added. Three
// fills of 100 x 100 on the same spot add up to 30000 against a limit of 2 x 10000, so they are
// sorted; two such fills reach just 20000 and are written in order.
void CFillBatch::Flush(QImage& image, QPainter& painter)
{
    if (m_fills.empty())
        return;
    QRect bounds;
    for (const Fill& fill : m_fills)
        bounds |= fill.rect;
    if (!CanWriteStraight(image)) {
        for (const Fill& fill : m_fills)
            painter.fillRect(fill.rect, QColor::fromRgb(fill.colour));
    } else if (m_fills.size() == 1 || m_nArea <= kOverlapWorthSorting * Area(bounds)) {
        WriteInOrder(image);
    } else {
        WriteLatestFirst(image, bounds);
    }
    m_fills.clear();
    m_nArea = 0;
}

// Oldest first, so later fills overwrite earlier ones. WriteNow's answer can be ignored because
// Flush has already tested the image.
void CFillBatch::WriteInOrder(QImage& image) const
{
    for (const Fill& fill : m_fills)
        WriteNow(image, fill.rect, fill.colour);
}

// Goes from the newest fill to the oldest and gives each pixel only its first colour, so covered
// pixels are never written twice.
void CFillBatch::WriteLatestFirst(QImage& image, const QRect& bounds)
{
    // Rounded up: bounds 130 pixels wide take 3 tiles, the last holding 2 columns.
    m_nTilesAcross = (bounds.width() + kTile - 1) / kTile;
    const int tilesDown = (bounds.height() + kTile - 1) / kTile;
    m_nBlocksAcross = (m_nTilesAcross + kBlock - 1) / kBlock;
    const int blocksDown = (tilesDown + kBlock - 1) / kBlock;
    m_written.assign(static_cast<size_t>(m_nTilesAcross) * tilesDown * kTile, 0);
    // Not cleared, unlike the other two, because the loop below sets every element.
    m_unwrittenInTile.resize(static_cast<size_t>(m_nTilesAcross) * tilesDown);
    m_unwrittenInBlock.assign(static_cast<size_t>(m_nBlocksAcross) * blocksDown, 0);
    for (int ty = 0; ty < tilesDown; ++ty) {
        for (int tx = 0; tx < m_nTilesAcross; ++tx) {
            // Only pixels inside the bounds count; otherwise an edge tile could never reach zero
            // and be skipped.
            const int pixels = std::min(kTile, bounds.width() - tx * kTile) * std::min(kTile, bounds.height() - ty * kTile);
            m_unwrittenInTile[static_cast<size_t>(ty) * m_nTilesAcross + tx] = pixels;
            m_unwrittenInBlock[static_cast<size_t>(ty / kBlock) * m_nBlocksAcross + tx / kBlock] += pixels;
        }
    }
    for (auto fill = m_fills.rbegin(); fill != m_fills.rend(); ++fill) {
        if (fill->rect.isEmpty())
            continue;
        // The fill in the bounds' own coordinates.
        const QRect rect = fill->rect.translated(-bounds.topLeft());
        // The bounds contain every fill, so these coordinates are never negative and the division
        // rounds down as needed.
        const int tileLeft = rect.left() / kTile, tileRight = rect.right() / kTile;
        const int tileTop = rect.top() / kTile, tileBottom = rect.bottom() / kTile;
        for (int by = tileTop / kBlock; by <= tileBottom / kBlock; ++by) {
            for (int bx = tileLeft / kBlock; bx <= tileRight / kBlock; ++bx) {
                // A finished block spares up to 64 tile visits with one test.
                if (m_unwrittenInBlock[static_cast<size_t>(by) * m_nBlocksAcross + bx] == 0)
                    continue;
                for (int ty = std::max(tileTop, by * kBlock); ty <= std::min(tileBottom, by * kBlock + kBlock - 1); ++ty)
                    for (int tx = std::max(tileLeft, bx * kBlock); tx <= std::min(tileRight, bx * kBlock + kBlock - 1); ++tx)
                        WriteTile(image, bounds, rect, fill->colour, tx, ty);
            }
        }
    }
}

void CFillBatch::WriteTile(QImage& image, const QRect& bounds, const QRect& fill, QRgb colour, int tx, int ty)
{
    const size_t tile = static_cast<size_t>(ty) * m_nTilesAcross + tx;
    if (m_unwrittenInTile[tile] == 0)
        return;
    const int from = std::max(fill.left() - tx * kTile, 0);
    const int to = std::min(fill.right() + 1 - tx * kTile, kTile);
    // Columns 60 to 69 give bits 60 to 63 in the first tile and bits 0 to 5 in the next. A full
    // row is set apart because shifting a 64-bit value by 64 is undefined.
    const uint64_t span = (to - from == kTile ? ~0ULL : ((1ULL << (to - from)) - 1)) << from;
    uint64_t* rows = &m_written[tile * kTile];
    int written = 0;
    for (int y = std::max(fill.top(), ty * kTile); y <= std::min(fill.bottom(), ty * kTile + kTile - 1); ++y) {
        uint64_t fresh = span & ~rows[y - ty * kTile];
        if (fresh == 0)
            continue;
        rows[y - ty * kTile] |= fresh;
        written += std::popcount(fresh);
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(bounds.top() + y)) + bounds.left() + tx * kTile;
        // Each pass fills one run of unwritten pixels: with bits 0-2 and 5-6 set, it writes 3
        // pixels at 0, then 2 at 5. A run reaching bit 63 is the last, and ending there also
        // avoids a shift by 64.
        while (fresh != 0) {
            const int first = std::countr_zero(fresh);
            const int count = std::countr_one(fresh >> first);
            std::fill_n(row + first, count, colour);
            fresh = first + count >= 64 ? 0 : fresh & ~(((1ULL << count) - 1) << first);
        }
    }
    // Both counts drop by the same number, so a block's count stays the sum of its tiles'.
    m_unwrittenInTile[tile] -= written;
    m_unwrittenInBlock[static_cast<size_t>(ty / kBlock) * m_nBlocksAcross + tx / kBlock] -= written;
}
