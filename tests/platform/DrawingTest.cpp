// The drawing layer's rules where Qt's own differ: end points left out, wide pens centred,
// figures inside their rectangle, bitmaps kept while a surface holds them.
#include "platform/Bitmap.h"
#include "platform/Brush.h"
#include "platform/DC.h"
#include "platform/Pen.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/Pictures.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <vector>

namespace {

constexpr COLORREF kInk = RGB(255, 255, 255);

// GoogleTest builds a new fixture for each test, so every test starts from its own black picture
// and no ink carries over from one test to the next.
class Surface : public testing::Test {
protected:
    Surface() { screen.Fill(RGB(0, 0, 0)); }

    Pixels Inked(COLORREF colour = kInk) const { return InkedPixels(bitmap, colour); }
    // The pen lives only for this call. The next call selects its own pen before it draws, so
    // lines of different widths can follow one another.
    void Line(int width, int x1, int y1, int x2, int y2)
    {
        CPen pen(PS_SOLID, width, kInk);
        dc.SelectObject(&pen);
        dc.MoveTo(x1, y1);
        dc.LineTo(x2, y2);
    }

    // Members are initialised in the order they are declared. The two references below bind to
    // parts of screen, so screen has to stay above them.
    CTestScreen screen{40, 40};
    CDC& dc = screen.dc;
    CBitmap& bitmap = screen.bitmap;
};

} // namespace

TEST_F(Surface, LineLeavesOutItsEndPoint)
{
    // Both widths draw over the same pixels, and the result is compared with one expected set, so
    // an extra pixel from either pen makes the sets differ.
    for (const int width : {0, 1}) {
        Line(width, 2, 5, 8, 5);
        Line(width, 12, 2, 12, 9);
        Line(width, 20, 20, 25, 25);
    }
    Pixels expected;
    for (int x = 2; x < 8; ++x)
        expected.insert({x, 5});
    for (int y = 2; y < 9; ++y)
        expected.insert({12, y});
    // From (20,20) to (25,25) the line takes five steps and inks five pixels, the last at (24,24).
    for (int d = 0; d < 5; ++d)
        expected.insert({20 + d, 20 + d});
    EXPECT_EQ(Inked(), expected);
}

TEST_F(Surface, WideLinesAreCentredOnTheirEndPoints)
{
    Line(2, 3, 10, 9, 10);  // rows 9 and 10
    Line(3, 20, 3, 20, 8);  // columns 19 to 21
    Pixels expected;
    // An even width has no middle row: pen 2 at y = 10 puts its extra row on the lower coordinate,
    // 9. Width does not lengthen the line either, so x still runs from 3 to 8.
    for (int x = 3; x < 9; ++x)
        expected.insert({x, 9}), expected.insert({x, 10});
    for (int y = 3; y < 8; ++y)
        for (int x = 19; x <= 21; ++x)
            expected.insert({x, y});
    EXPECT_EQ(Inked(), expected);
}

TEST_F(Surface, RectangleOutlinesAndFillsInsideItsEdges)
{
    CPen grey(PS_SOLID, 1, RGB(60, 60, 60));
    CBrush red(RGB(255, 0, 0));
    dc.SelectObject(&grey);
    dc.SelectObject(&red);
    // The right and bottom edges are exclusive. The outline runs along 1 and 20, the brush fills 2
    // to 19, and row and column 21 keep the background.
    dc.Rectangle(1, 1, 21, 21);
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(60, 60, 60));
    EXPECT_EQ(dc.GetPixel(20, 20), RGB(60, 60, 60));
    EXPECT_EQ(dc.GetPixel(20, 10), RGB(60, 60, 60));
    EXPECT_EQ(dc.GetPixel(2, 2), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(19, 19), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(21, 10), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(10, 21), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(0, 0, 0));
}

TEST_F(Surface, EllipseStaysInsideItsRectangle)
{
    for (const int width : {1, 2, 3, 5}) {
        CBrush black(RGB(0, 0, 0));
        const CRect all(0, 0, 40, 40);
        // Wipes the ring of the previous width, which would otherwise be counted among this
        // round's inked pixels.
        dc.FillRect(&all, &black);
        CPen pen(PS_SOLID, width, kInk);
        CBrush fill(RGB(0, 0, 200));
        dc.SelectObject(&pen);
        dc.SelectObject(&fill);
        dc.Ellipse(5, 5, 17, 17);
        const auto inked = Inked();
        ASSERT_FALSE(inked.empty());
        for (const auto& [x, y] : inked)
            ASSERT_TRUE(x >= 5 && x < 17 && y >= 5 && y < 17) << "width " << width << " at " << x << "," << y;
        // Both start at the far end of the picture, so the first inked pixel replaces them. The
        // rectangle's last row is 16, and a ring that ends at 15 still passes.
        int top = 40, bottom = 0;
        for (const auto& [x, y] : inked)
            top = std::min(top, y), bottom = std::max(bottom, y);
        EXPECT_EQ(top, 5) << "the ring reaches the top edge";
        EXPECT_GE(bottom, 15) << "and the bottom edge, within a pixel";
        if (width <= 2) {
            EXPECT_EQ(dc.GetPixel(11, 11), RGB(0, 0, 200)) << "filled with the brush";
        }
    }
}

TEST_F(Surface, BlitCopiesAndTheTargetClips)
{
    Line(1, 0, 0, 3, 0);
    // This local screen hides the fixture's member of the same name, while dc still refers to the
    // fixture's surface, the source of the copy.
    CTestScreen screen(10, 10);
    screen.Fill(RGB(9, 9, 9));
    CDC& target = screen.dc;
    // Only columns 8 and 9 of the 40 asked for fit on the target, and the call still succeeds.
    // They receive source columns 0 and 1, white in the first row and black in the second, which
    // is why (9,3) turns black.
    EXPECT_TRUE(target.BitBlt(8, 2, 40, 40, &dc, 0, 0, SRCCOPY));
    EXPECT_EQ(target.GetPixel(8, 2), kInk);
    EXPECT_EQ(target.GetPixel(9, 2), kInk);
    EXPECT_EQ(target.GetPixel(9, 3), RGB(0, 0, 0));
    EXPECT_EQ(target.GetPixel(7, 2), RGB(9, 9, 9));
    EXPECT_FALSE(target.BitBlt(0, 0, 4, 4, &dc, 0, 0, 0x00EE0086)) << "only plain copies";
}

TEST_F(Surface, BitmapHeldBySurfaceIsNotReleased)
{
    EXPECT_FALSE(bitmap.DeleteObject());
    EXPECT_TRUE(bitmap.IsCreated());
    CBitmap other;
    ASSERT_TRUE(other.CreateCompatibleBitmap(&dc, 2, 2));
    // Selecting another bitmap hands back the one held until now. That ends the hold on it, so the
    // same DeleteObject that failed above now succeeds.
    EXPECT_EQ(dc.SelectObject(&other), &bitmap);
    EXPECT_TRUE(bitmap.DeleteObject());
    EXPECT_FALSE(other.DeleteObject());
    // The cast picks the bitmap overload, since a plain nullptr would fit the pen and brush
    // overloads as well. Selecting null lets go of the bitmap without putting another in its
    // place.
    EXPECT_EQ(dc.SelectObject(static_cast<CBitmap*>(nullptr)), &other);
    EXPECT_TRUE(other.DeleteObject());
    EXPECT_FALSE(other.CreateCompatibleBitmap(&dc, 0, 5));
    EXPECT_FALSE(other.IsCreated());
}

TEST_F(Surface, PenIsTakenAtSelection)
{
    CPen pen(PS_SOLID, 1, kInk);
    EXPECT_EQ(dc.SelectObject(&pen), nullptr);
    pen.DeleteObject();
    // The same CPen object gets a new colour, so its address cannot show the change; only the
    // drawn pixels can.
    pen.CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    dc.MoveTo(0, 0);
    dc.LineTo(2, 0);
    EXPECT_EQ(dc.GetPixel(0, 0), kInk) << "remaking a selected pen changes nothing until it is selected again";
    EXPECT_EQ(dc.SelectObject(&pen), &pen);
    // LineTo leaves the current position at its end point. This line therefore starts at (2,0),
    // the pixel the first line left out, and inks it in the new colour.
    dc.LineTo(4, 0);
    EXPECT_EQ(dc.GetPixel(2, 0), RGB(1, 2, 3));
}

TEST(Values, RectanglesAndMulDiv)
{
    CRect rect(10, 10, 20, 30);
    // A negative amount shrinks and a positive one grows, on both sides at once: x goes from
    // 10..20 to 12..18, y from 10..30 to 7..33.
    rect.InflateRect(-2, 3);
    EXPECT_EQ(rect, CRect(12, 7, 18, 33));
    EXPECT_TRUE(rect.PtInRect({12, 7}));
    EXPECT_FALSE(rect.PtInRect({18, 7}));
    // The quotient is rounded to the nearest integer, halves away from zero: 2490 / 4 = 622.5
    // gives 623, 3666 / 8 = 458.25 gives 458, and -15 / 2 = -7.5 gives -8. A zero divisor gives
    // -1.
    EXPECT_EQ(MulDiv(415, 6, 4), 623);
    EXPECT_EQ(MulDiv(282, 13, 8), 458);
    EXPECT_EQ(MulDiv(-5, 3, 2), -8);
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
    // Red sits in the lowest byte and blue in the third: 200 is 0xC8 and 10 is 0x0A.
    EXPECT_EQ(RGB(10, 200, 10), 0x000AC80Au);
}

// A large picture, once freed, goes back to the system: the heap keeps nothing of it,
// even with a smaller block made after it.
TEST(Bitmap, AFreedLargePictureGoesBackToTheSystem)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator stands in for the C library's, whose threshold this is";
#endif
    // In these figures hblkhd counts the bytes in blocks mapped on their own, and fordblks the
    // free bytes the heap holds on to.
    const struct mallinfo2 before = mallinfo2();
    {
        CBitmap picture;
        ASSERT_TRUE(picture.CreateCompatibleBitmap(nullptr, 4000, 4000)); // 61 MiB
        const struct mallinfo2 holding = mallinfo2();
        EXPECT_GE(holding.hblkhd, before.hblkhd + 60'000'000) << "a mapping of its own";
        // Had the picture come from the heap, a block placed above it could keep the heap's top
        // from shrinking, and the freed memory would stay with the process.
        std::vector<char> after(100'000); // a block made after it, as the program makes them
        picture.DeleteObject();
        const struct mallinfo2 freed = mallinfo2();
        EXPECT_LE(freed.hblkhd, before.hblkhd + 1'000'000) << "the mapping is gone";
        EXPECT_LE(freed.fordblks, before.fordblks + 16'000'000) << "the heap does not keep it";
    }
}
