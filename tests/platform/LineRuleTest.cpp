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
#include <functional>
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

const COLORREF kColours[] = {RGB(10, 200, 10), RGB(100, 100, 255), RGB(60, 60, 60), RGB(200, 30, 30)};

// A drawing script run on a black picture: it draws on the surface and notes the pixels it
// reads midway, which write what is held back.
using Script = std::function<void(CDC& dc, std::vector<COLORREF>& read)>;

// Where the script's pictures drawn two ways first differ, in the pixels read midway or in
// the pictures; "" when they agree. The first way's picture is left in `first`.
std::string TwoWays(Way one, Way other, int width, int height, const Script& script, CBitmap& first)
{
    CBitmap pictures[2];
    std::vector<COLORREF> read[2];
    for (const int k : {0, 1}) {
        const ScopedLineDrawing chosen(k == 0 ? one : other);
        CTestScreen screen(width, height);
        screen.Fill(RGB(0, 0, 0));
        script(screen.dc, read[k]);
        screen.dc.SelectObject(static_cast<CBitmap*>(nullptr));
        pictures[k].Swap(screen.bitmap);
    }
    first.Swap(pictures[0]);
    if (read[0] != read[1])
        return "the pixels read midway";
    return FirstDifference(first, pictures[1]);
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
    constexpr int kWidth = 1300, kHeight = 1100;
    CBitmap picture;
    EXPECT_EQ(TwoWays(Way::HeldBack, Way::AtOnce, kWidth, kHeight, [](CDC& dc, std::vector<COLORREF>& read) {
        CSeededRandom random(7);
        const auto next = [&](int range) { return random.Next(range); };
        for (int k = 0; k < 4000; ++k) {
            const int kind = next(1000);
            CPen pen(PS_SOLID, kind % 3 == 0 ? next(600) : next(4), kColours[next(4)]);
            dc.SelectObject(&pen);
            const int x = next(kWidth + 400) - 200, y = next(kHeight + 400) - 200;
            if (kind < 3) {
                CBrush brush(kColours[next(4)]);
                dc.SelectObject(&brush);
                dc.Ellipse(x, y, x + next(60), y + next(60));
            } else if (kind < 6) {
                read.push_back(dc.GetPixel(next(kWidth), next(kHeight)));
            } else if (kind < 30) {
                CBrush brush(kColours[next(4)]);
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
    }, picture), "");
}

// Batches held back anywhere in pictures of any size, away from the picture's corner and
// edges, covering each other many times over (so they are written latest first, tile by
// tile): each comes out as writing its fills in turn gives.
TEST(HeldBackFills, BatchesAnywhereInThePicture)
{
    CSeededRandom sizes(5);
    for (int round = 0; round < 6; ++round) {
        const int width = 200 + sizes.Next(1400), height = 150 + sizes.Next(1100);
        CBitmap picture;
        EXPECT_EQ(TwoWays(Way::HeldBack, Way::AtOnce, width, height, [&](CDC& dc, std::vector<COLORREF>& read) {
            CSeededRandom random(static_cast<unsigned>(round * 97 + 1));
            read.push_back(dc.GetPixel(0, 0)); // the clear is written: what follows is a batch of its own
            for (int batch = 0; batch < 5; ++batch) {
                // A region away from the corner, now and then reaching past an edge.
                const int left = random.Next(width) - 20, top = random.Next(height) - 20;
                const int across = 70 + random.Next(600), down = 70 + random.Next(500);
                for (int k = 0; k < 40; ++k) {
                    const int x = left + random.Next(across), y = top + random.Next(down);
                    const CRect rect(x, y, x + 4 + random.Next(across), y + 4 + random.Next(down));
                    CBrush brush(kColours[random.Next(4)]);
                    dc.FillRect(&rect, &brush);
                }
                for (int k = 0; k < 3; ++k)
                    read.push_back(dc.GetPixel(random.Next(width), random.Next(height)));
            }
        }, picture), "") << width << " x " << height;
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
    CBitmap picture;
    EXPECT_EQ(TwoWays(Way::HeldBack, Way::Stroker, kWidth, kHeight, [](CDC& dc, std::vector<COLORREF>&) {
        CSeededRandom random(11);
        for (int k = 0; k < 300; ++k) {
            CPen ink(PS_SOLID, 2 + k / 100 * 3, k % 2 == 0 ? kInk : kColours[1]);
            dc.SelectObject(&ink);
            const int x = random.Next(kWidth + 40) - 20, y = random.Next(kHeight + 40) - 20;
            const int side = 7 + k / 150 * 9;
            dc.MoveTo(x, y);
            dc.LineTo(x + side, y + side);
            dc.MoveTo(x + side, y);
            dc.LineTo(x, y + side);
        }
    }, picture), "");
    EXPECT_GT(InkedPixels(picture, kInk).size(), 1000u);
}
