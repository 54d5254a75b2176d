// The back buffer's life: created once, resized with a background fill, copied unscaled.
#include "render/BackBuffer.h"
#include "tests/support/BoardFixture.h"
#include "render/BoardColours.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kBackground = RGB(0, 0, 0);
constexpr COLORREF kInk = RGB(255, 255, 255);

// Inks row 0 from end to end: LineTo leaves out its end point, so a buffer 30 wide is drawn from x
// 0 to 29. The later checks look for this row, while the rows below keep the background.
void Scribble(CBackBuffer& buffer)
{
    CPen pen(PS_SOLID, 1, kInk);
    buffer.GetDC().SelectObject(&pen);
    buffer.GetDC().MoveTo(0, 0);
    buffer.GetDC().LineTo(buffer.GetWidth(), 0);
}

} // namespace

TEST(BackBuffer, CreateTwiceKeepsThePicture)
{
    CTestScreen screen;
    CBackBuffer buffer;
    buffer.SetSize(30, 20);
    buffer.SetBackground(kBackground);
    EXPECT_FALSE(buffer.Exists());
    EXPECT_TRUE(buffer.Create(&screen.dc));
    EXPECT_EQ(buffer.GetDC().GetPixel(29, 19), kBackground);
    Scribble(buffer);
    // The second Create returns false because the bitmap exists already, and the ink at (5, 0)
    // shows that the picture was neither replaced nor cleared.
    EXPECT_FALSE(buffer.Create(&screen.dc));
    EXPECT_EQ(buffer.GetDC().GetPixel(5, 0), kInk);
}

TEST(BackBuffer, ResizeBeforeCreateChangesNothing)
{
    CTestScreen screen;
    CBackBuffer buffer;
    buffer.SetSize(30, 20);
    EXPECT_FALSE(buffer.Resize(100, 100));
    EXPECT_EQ(buffer.GetWidth(), 30);
    EXPECT_EQ(buffer.GetHeight(), 20);
    buffer.Create(&screen.dc);
    EXPECT_EQ(buffer.GetDC().GetPixel(29, 19), kBackground);
    // x 29 is the last column of a 30-wide bitmap, so GetPixel answers CLR_INVALID for x 30: the
    // refused 100 x 100 was not kept for Create to use.
    EXPECT_EQ(buffer.GetDC().GetPixel(30, 19), CLR_INVALID);
}

TEST(BackBuffer, ResizeLargerIsAllBackgroundAndSmallerCopiesExactly)
{
    CTestScreen screen(200, 100);
    CBackBuffer buffer;
    buffer.SetSize(30, 20);
    buffer.Create(&screen.dc);
    Scribble(buffer);
    ASSERT_TRUE(buffer.Resize(60, 50));
    // Row 0 is read too, because the old ink must not be carried into the larger picture.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(buffer.GetDC().GetPixel(x, y), kBackground) << x << "," << y;
    ASSERT_TRUE(buffer.Resize(10, 5));
    Scribble(buffer);
    screen.Fill(RGB(1, 2, 3));
    // A 10 x 5 buffer copied to (20, 30) covers x 20 to 29 and y 30 to 34. The checks take its
    // first and last pixel, then one pixel just right of it, below it and left of it.
    buffer.Blit(&screen.dc, 20, 30);
    EXPECT_EQ(screen.dc.GetPixel(20, 30), kInk);
    EXPECT_EQ(screen.dc.GetPixel(29, 34), kBackground);
    EXPECT_EQ(screen.dc.GetPixel(30, 30), RGB(1, 2, 3));
    EXPECT_EQ(screen.dc.GetPixel(20, 35), RGB(1, 2, 3));
    EXPECT_EQ(screen.dc.GetPixel(19, 30), RGB(1, 2, 3));
    // A size that cannot be made keeps the picture as it was.
    EXPECT_FALSE(buffer.Resize(0, 7));
    EXPECT_EQ(buffer.GetWidth(), 10);
    EXPECT_EQ(buffer.GetDC().GetPixel(0, 0), kInk);
}

TEST(BackBuffer, StartUpBoardCoversItsWindowPixels)
{
    PaintedBoard fixture;
    CTestScreen& screen = fixture.screen;
    screen.Fill(RGB(1, 2, 3));
    fixture.board.Paint(&screen.dc);
    // The 382 x 382 picture from the board's origin, and nothing beside it.
    const auto pixel = [&](int x, int y) { return screen.dc.GetPixel(kBoardOriginX + x, kBoardOriginY + y); };
    EXPECT_EQ(pixel(0, 0), kBackground);
    // Neighbouring boxes share an outline, so cells of 20 advance by 19: the twentieth box ends at
    // 1 + 20 x 19 = 381, the last column of 382.
    EXPECT_EQ(pixel(381, 381), kGridColour) << "the last box's corner";
    EXPECT_EQ(pixel(-1, 0), RGB(1, 2, 3));
    EXPECT_EQ(pixel(382, 381), RGB(1, 2, 3));
    EXPECT_EQ(pixel(381, 382), RGB(1, 2, 3));
}

// The copy takes the buffer's own width and height, whichever is larger: its last column
// and its last row reach the screen, and nothing beyond them.
TEST(BackBuffer, BlitCopiesTallAndWideBuffersToTheirLastRowAndColumn)
{
    constexpr COLORREF kScreen = RGB(1, 2, 3);
    // Both orientations are tried so that swapping width and height fails: 13 x 41 at (7, 5) must
    // cover x 7 to 19 and y 5 to 45.
    for (const auto& [width, height] : {std::pair{13, 41}, std::pair{41, 13}}) {
        CTestScreen screen(100, 100);
        CBackBuffer buffer;
        buffer.SetSize(width, height);
        buffer.SetBackground(kInk);
        buffer.Create(&screen.dc);
        screen.Fill(kScreen);
        buffer.Blit(&screen.dc, 7, 5);
        const std::string size = std::to_string(width) + " x " + std::to_string(height);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const bool inside = x >= 7 && x < 7 + width && y >= 5 && y < 5 + height;
                ASSERT_EQ(screen.dc.GetPixel(x, y), inside ? kInk : kScreen) << size << " at " << x << "," << y;
            }
    }
}
