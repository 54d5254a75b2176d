// Which pixels a line covers: the start drawn and the end left out whichever way it runs,
// lines along an axis filled as the stroker draws them, and fills held back by a memory
// surface coming out as if each had been drawn in turn.
#include "platform/Bitmap.h"
#include "platform/Brush.h"
#include "platform/DC.h"
#include "platform/Pen.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kInk = RGB(255, 255, 255);
constexpr int kSide = 64;

// The program's way of drawing lines, or one of the ways it is tested against.
using Way = LineDrawing;

// A picture with one line drawn on black.
void DrawOn(CBitmap& picture, Way way, int width, int height, int pen, CPoint from, CPoint to)
{
    const ScopedLineDrawing chosen(way);
    CTestScreen screen(width, height);
    screen.Fill(RGB(0, 0, 0));
    CPen ink(PS_SOLID, pen, kInk);
    screen.dc.SelectObject(&ink);
    screen.dc.MoveTo(from.x, from.y);
    screen.dc.LineTo(to.x, to.y);
    screen.dc.SelectObject(static_cast<CBitmap*>(nullptr));
    picture.Swap(screen.bitmap);
}

// The pixels one line inks on a small black picture.
Pixels DrawOne(Way way, int width, CPoint from, CPoint to)
{
    CBitmap picture;
    DrawOn(picture, way, kSide, kSide, width, from, to);
    return InkedPixels(picture, kInk);
}

struct Direction {
    const char* name;
    int dx, dy;
};

} // namespace

TEST(LineEnds, StartDrawnEndLeftOutAndTheSamePixelsBetweenEitherWay)
{
    const Direction directions[] = {
        {"right", 13, 0}, {"left", -13, 0}, {"down", 0, 11}, {"up", 0, -11},
        {"down right", 9, 9}, {"up left", -9, -9}, {"down left", -9, 9}, {"up right", 9, -9},
        {"steep", 3, 12}, {"steep back", -3, -12}, {"flat", 12, 5}, {"flat back", -12, -5},
        {"steep, x back", -4, 11}, {"flat, y back", 11, -4},
    };
    const CPoint start(30, 30);
    for (const Way way : {Way::HeldBack, Way::Stroker}) {
        for (const int width : {0, 1, 2, 3}) {
            for (const Direction& d : directions) {
                SCOPED_TRACE(std::string(d.name) + ", pen " + std::to_string(width) +
                             (way == Way::HeldBack ? ", fills" : ", stroker"));
                const CPoint end(start.x + d.dx, start.y + d.dy);
                const Pixels forth = DrawOne(way, width, start, end);
                const Pixels back = DrawOne(way, width, end, start);
                EXPECT_TRUE(forth.count({start.x, start.y})) << "start drawn";
                EXPECT_FALSE(forth.count({end.x, end.y})) << "end left out";
                EXPECT_TRUE(back.count({end.x, end.y})) << "start drawn, drawn back";
                EXPECT_FALSE(back.count({start.x, start.y})) << "end left out, drawn back";
                // Away from both ends the line is the same whichever way it was drawn.
                const double length = std::hypot(d.dx, d.dy);
                int between = 0;
                for (int y = 0; y < kSide; ++y) {
                    for (int x = 0; x < kSide; ++x) {
                        const double along = ((x - start.x) * d.dx + (y - start.y) * d.dy) / length;
                        if (along > 1.5 && along < length - 1.5) {
                            between += forth.count({x, y});
                            EXPECT_EQ(forth.count({x, y}), back.count({x, y})) << x << "," << y;
                        }
                    }
                }
                EXPECT_GT(between, 0);
                if (width <= 1) { // a one-pixel line: exactly one pixel per step of its main axis
                    EXPECT_EQ(forth.size(), static_cast<size_t>(std::max(std::abs(d.dx), std::abs(d.dy))));
                }
            }
        }
    }
}

TEST(LineEnds, ALineOfNoLengthDrawsNothing)
{
    for (const Way way : {Way::HeldBack, Way::Stroker})
        for (const int width : {0, 1, 2, 5})
            EXPECT_TRUE(DrawOne(way, width, CPoint(20, 20), CPoint(20, 20)).empty()) << width;
}

// Lines along an axis, at the widths the board reaches: thin and wide pens, pens wider
// than the line is long, and lines drawn either way.
TEST(AxisLines, FillWhatTheStrokerDrawsAndTheEdgeCutsThemCleanly)
{
    const int widths[] = {0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 40, 41, 299, 601, 1000};
    const int lengths[] = {-300, -9, -1, 0, 1, 2, 9, 300};
    for (const int width : widths) {
        for (const int length : lengths) {
            for (const bool vertical : {false, true}) {
                SCOPED_TRACE("pen " + std::to_string(width) + (vertical ? " down" : " across") + " by " + std::to_string(length));
                // A picture that holds the whole band, with room around it.
                const int margin = width / 2 + 3;
                const int along = 300 + 2 * 3, across = 2 * margin + 1;
                const int pictureWidth = vertical ? across : along, pictureHeight = vertical ? along : across;
                const int start = length < 0 ? 3 - length : 3;
                const CPoint from = vertical ? CPoint(margin, start) : CPoint(start, margin);
                const CPoint to = vertical ? CPoint(margin, start + length) : CPoint(start + length, margin);
                CBitmap filled, stroked;
                DrawOn(filled, Way::HeldBack, pictureWidth, pictureHeight, width, from, to);
                DrawOn(stroked, Way::Stroker, pictureWidth, pictureHeight, width, from, to);
                EXPECT_EQ(FirstDifference(filled, stroked), "") << "against the stroker";
                // The same line in a picture that cuts it on every side: what shows is the
                // part of the whole band inside (Qt's stroker adds a stray row now and then
                // to a band the picture's edge cuts; the fills do not).
                const CPoint corner(pictureWidth / 3, pictureHeight / 3);
                CBitmap cut;
                DrawOn(cut, Way::HeldBack, pictureWidth / 3, pictureHeight / 3, width, CPoint(from.x - corner.x, from.y - corner.y),
                       CPoint(to.x - corner.x, to.y - corner.y));
                EXPECT_EQ(FirstDifference(filled, cut, corner), "") << "cut by the picture's edge";
            }
        }
    }
}

// A memory surface holds its fills back until something else needs the picture; what
// comes out is what writing each in turn gives, however they cover one another. The
// picture spans several 512-pixel blocks; wide bands pile up over each other between
// the rare reads and figures that write what is held back.
TEST(HeldBackFills, ComeOutAsIfWrittenInTurn)
{
    const COLORREF colours[] = {RGB(10, 200, 10), RGB(100, 100, 255), RGB(60, 60, 60), RGB(200, 30, 30)};
    constexpr int kWidth = 1300, kHeight = 1100;
    CBitmap pictures[2];
    std::vector<COLORREF> midway[2];
    for (const Way way : {Way::HeldBack, Way::AtOnce}) {
        const ScopedLineDrawing chosen(way);
        CTestScreen screen(kWidth, kHeight);
        CDC& dc = screen.dc;
        screen.Fill(RGB(0, 0, 0));
        CSeededRandom random(7);
        const auto next = [&](int range) { return random.Next(range); };
        for (int k = 0; k < 4000; ++k) {
            const int kind = next(1000);
            CPen pen(PS_SOLID, kind % 3 == 0 ? next(600) : next(4), colours[next(4)]);
            dc.SelectObject(&pen);
            const int x = next(kWidth + 400) - 200, y = next(kHeight + 400) - 200;
            if (kind < 3) {
                CBrush brush(colours[next(4)]);
                dc.SelectObject(&brush);
                dc.Ellipse(x, y, x + next(60), y + next(60));
            } else if (kind < 6) {
                midway[way == Way::HeldBack ? 0 : 1].push_back(dc.GetPixel(next(kWidth), next(kHeight)));
            } else if (kind < 30) {
                CBrush brush(colours[next(4)]);
                const CRect rect(x, y, x + next(300), y + next(300));
                dc.FillRect(&rect, &brush);
            } else if (kind < 60) {
                dc.MoveTo(x, y);
                dc.LineTo(x + next(80) - 40, y + next(80) - 40); // off the axes
            } else {
                // Along the axes, reaching past the picture's edges now and then.
                dc.MoveTo(x, y);
                if (kind % 2 == 0)
                    dc.LineTo(x + next(1600) - 800, y);
                else
                    dc.LineTo(x, y + next(1400) - 700);
            }
        }
        dc.SelectObject(static_cast<CBitmap*>(nullptr));
        pictures[way == Way::HeldBack ? 0 : 1].Swap(screen.bitmap);
    }
    EXPECT_EQ(midway[0], midway[1]) << "pixels read between the lines";
    EXPECT_EQ(FirstDifference(pictures[0], pictures[1]), "");
}

// Batches held back anywhere in pictures of any size, away from the picture's corner and
// edges, covering each other many times over (so they are written latest first, tile by
// tile): each comes out as writing its fills in turn gives.
TEST(HeldBackFills, BatchesAnywhereInThePicture)
{
    const COLORREF colours[] = {RGB(10, 200, 10), RGB(100, 100, 255), RGB(60, 60, 60), RGB(200, 30, 30)};
    CSeededRandom sizes(5);
    for (int round = 0; round < 6; ++round) {
        const int width = 200 + sizes.Next(1400), height = 150 + sizes.Next(1100);
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        CBitmap pictures[2];
        std::vector<COLORREF> midway[2];
        for (const Way way : {Way::HeldBack, Way::AtOnce}) {
            const ScopedLineDrawing chosen(way);
            CTestScreen screen(width, height);
            CDC& dc = screen.dc;
            screen.Fill(RGB(0, 0, 0));
            CSeededRandom random(static_cast<unsigned>(round * 97 + 1));
            std::vector<COLORREF>& read = midway[way == Way::HeldBack ? 0 : 1];
            read.push_back(dc.GetPixel(0, 0)); // the clear is written: what follows is a batch of its own
            for (int batch = 0; batch < 5; ++batch) {
                // A region away from the corner, now and then reaching past an edge.
                const int left = random.Next(width) - 20, top = random.Next(height) - 20;
                const int across = 70 + random.Next(600), down = 70 + random.Next(500);
                for (int k = 0; k < 40; ++k) {
                    const int x = left + random.Next(across), y = top + random.Next(down);
                    const CRect rect(x, y, x + 4 + random.Next(across), y + 4 + random.Next(down));
                    CBrush brush(colours[random.Next(4)]);
                    dc.FillRect(&rect, &brush);
                }
                for (int k = 0; k < 3; ++k)
                    read.push_back(dc.GetPixel(random.Next(width), random.Next(height)));
            }
            dc.SelectObject(static_cast<CBitmap*>(nullptr));
            pictures[way == Way::HeldBack ? 0 : 1].Swap(screen.bitmap);
        }
        EXPECT_EQ(midway[0], midway[1]) << "pixels read between the batches";
        EXPECT_EQ(FirstDifference(pictures[0], pictures[1]), "");
    }
}

TEST(HeldBackFills, ReadingAndCopyingThePictureWriteThem)
{
    CTestScreen screen(300, 300);
    screen.Fill(RGB(0, 0, 0));
    CPen wide(PS_SOLID, 200, kInk);
    screen.dc.SelectObject(&wide);
    for (int k = 0; k < 3; ++k) {
        screen.dc.MoveTo(0, 100 + k);
        screen.dc.LineTo(300, 100 + k);
    }
    EXPECT_EQ(screen.bitmap.GetPixel(150, 150), kInk) << "read through the bitmap";
    screen.dc.MoveTo(0, 250);
    screen.dc.LineTo(300, 250);
    // A copy out of the surface takes what it holds.
    CTestScreen target(300, 300);
    target.Fill(RGB(0, 0, 0));
    target.dc.BitBlt(0, 0, 300, 300, &screen.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(target.dc.GetPixel(150, 290), kInk);
    EXPECT_EQ(target.dc.GetPixel(150, 1), kInk);
}

// A wide line off the axes through a clip: inside it the pixels of the same line drawn
// whole, outside it nothing.
TEST(WideLines, ClippedAsTheWholeLineIsDrawn)
{
    CBitmap whole, clipped;
    DrawOn(whole, Way::HeldBack, kSide, kSide, 5, CPoint(4, 6), CPoint(58, 41));
    {
        CTestScreen screen(kSide, kSide);
        screen.Fill(RGB(0, 0, 0));
        const CRect clip(10, 12, 40, 30);
        screen.dc.IntersectClipRect(&clip);
        CPen ink(PS_SOLID, 5, kInk);
        screen.dc.SelectObject(&ink);
        screen.dc.MoveTo(4, 6);
        screen.dc.LineTo(58, 41);
        screen.dc.SelectObject(static_cast<CBitmap*>(nullptr));
        clipped.Swap(screen.bitmap);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const COLORREF expected = clip.PtInRect(CPoint(x, y)) ? whole.GetPixel(x, y) : RGB(0, 0, 0);
                ASSERT_EQ(clipped.GetPixel(x, y), expected) << x << "," << y;
            }
        }
        EXPECT_GT(InkedPixels(clipped, kInk).size(), 50u);
    }
}

// A wide line off the axes drawn again elsewhere, as every box's mark is, gives the pixels
// of drawing it afresh there: crosses of two strokes across one picture, some cut by its
// edges, at several widths, against the stroker's way on a picture of their own.
TEST(WideLines, TheSameLineMovedGivesTheSamePixelsMoved)
{
    constexpr int kWidth = 300, kHeight = 200;
    CBitmap pictures[2];
    for (const Way way : {Way::HeldBack, Way::Stroker}) {
        const ScopedLineDrawing chosen(way);
        CTestScreen screen(kWidth, kHeight);
        screen.Fill(RGB(0, 0, 0));
        CSeededRandom random(11);
        for (int k = 0; k < 300; ++k) {
            CPen ink(PS_SOLID, 2 + k / 100 * 3, k % 2 == 0 ? kInk : RGB(100, 100, 255));
            screen.dc.SelectObject(&ink);
            const int x = random.Next(kWidth + 40) - 20, y = random.Next(kHeight + 40) - 20;
            const int side = 7 + k / 150 * 9;
            screen.dc.MoveTo(x, y);
            screen.dc.LineTo(x + side, y + side);
            screen.dc.MoveTo(x + side, y);
            screen.dc.LineTo(x, y + side);
        }
        screen.dc.SelectObject(static_cast<CBitmap*>(nullptr));
        pictures[way == Way::HeldBack ? 0 : 1].Swap(screen.bitmap);
    }
    EXPECT_EQ(FirstDifference(pictures[0], pictures[1]), "");
    EXPECT_GT(InkedPixels(pictures[0], kInk).size(), 1000u);
}
