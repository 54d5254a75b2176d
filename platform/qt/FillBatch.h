// Private to the platform: opaque rectangle fills into a picture, held back and then
// written so that no pixel is written more often than the result needs. A pass that draws
// thousands of wide lines over each other (a board's grid with a 1000-pixel pen) then
// costs about one write per pixel of the picture, not one per pixel of every line.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

#include <cstdint>
#include <vector>

class CFillBatch {
public:
    // Holds back a fill, already within the picture; later fills cover earlier ones where they meet.
    void Add(const QRect& rect, QRgb colour);
    bool IsEmpty() const { return m_fills.empty(); }
    // Writes one fill, already within the picture, straight into the image's pixels when
    // the painter on it would give the same; false (nothing written) where it would not.
    static bool WriteNow(QImage& image, const QRect& rect, QRgb colour);
    // Writes every held fill into the image the painter draws on, with the result of
    // filling them one after the other, and forgets them.
    void Flush(QImage& image, QPainter& painter);

private:
    struct Fill {
        QRect rect;
        QRgb colour;
    };
    void WriteInOrder(QImage& image) const;
    // Latest first, each pixel once: a bit a pixel says it is written, in tiles of
    // 64 x 64 pixels, and blocks of 8 x 8 tiles; either is skipped whole once every pixel
    // in it is written.
    void WriteLatestFirst(QImage& image, const QRect& bounds);
    void WriteTile(QImage& image, const QRect& bounds, const QRect& fill, QRgb colour, int tx, int ty);

    std::vector<Fill> m_fills;
    long long m_nArea = 0;
    int m_nTilesAcross = 0;
    int m_nBlocksAcross = 0;
    std::vector<uint64_t> m_written;       // a tile's 64 rows, one bit a pixel
    std::vector<int> m_unwrittenInTile;    // pixels inside the bounds not yet written
    std::vector<long long> m_unwrittenInBlock;
};
