// Regions: the even-odd rule on pixel centres, and regions without area.
#include "platform/Rgn.h"

#include <gtest/gtest.h>

TEST(Rgn, DiamondHoldsThePixelsWhoseCentresItHolds)
{
    const CPoint diamond[4] = {{3, 20}, {13, 29}, {19, 20}, {13, 11}};
    CRgn region;
    ASSERT_TRUE(region.CreatePolygonRgn(diamond, 4, ALTERNATE));
    // Take row 20, whose centres lie at y = 20.5. The left edge crosses there at about x = 3.56,
    // so pixel 3 with its centre at 3.5 is out and pixel 4 is in. The right edge crosses at about
    // 18.67, which keeps 18 and drops 19.
    const std::vector<std::tuple<int, int, bool>> points = {
        // vertices' own pixels: their centres lie outside the sloping edges
        {3, 20, false}, {13, 11, false}, {13, 28, false}, {19, 20, false},
        {15, 15, true}, {11, 20, true}, {4, 20, true}, {18, 20, true}, {12, 12, true}, {13, 27, true}, {20, 11, false}};
    for (const auto& [x, y, inside] : points)
        EXPECT_EQ(region.PtInRegion(x, y) != FALSE, inside) << x << "," << y;
    // The box spans the vertices, not the pixels held: (3,20) lies in it although the region
    // leaves that pixel out.
    EXPECT_EQ(region.GetRgnBox(), CRect(3, 11, 19, 29));
}

TEST(Rgn, WithoutAreaHoldsNothing)
{
    // All four points share y = 20, so the outline encloses nothing.
    const CPoint flat[4] = {{3, 20}, {13, 20}, {19, 20}, {13, 20}};
    CRgn region;
    region.CreatePolygonRgn(flat, 4, ALTERNATE);
    EXPECT_TRUE(region.IsEmpty());
    for (int x = 0; x < 25; ++x)
        for (int y = 18; y < 23; ++y)
            ASSERT_FALSE(region.PtInRegion(x, y));
    CRgn released;
    const CPoint square[4] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    released.CreatePolygonRgn(square, 4, ALTERNATE);
    EXPECT_TRUE(released.PtInRegion(2, 2));
    released.DeleteObject();
    EXPECT_FALSE(released.PtInRegion(2, 2));
    EXPECT_FALSE(released.CreatePolygonRgn(square, 5, ALTERNATE));
    EXPECT_FALSE(released.PtInRegion(2, 2));
}

TEST(Rgn, EvenOddRuleAndExtremeCoordinates)
{
    // A bow tie: both halves inside, the crossing's pixels decided by their centres.
    const CPoint bowTie[4] = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};
    CRgn region;
    region.CreatePolygonRgn(bowTie, 4, ALTERNATE);
    EXPECT_TRUE(region.PtInRegion(1, 5));
    EXPECT_TRUE(region.PtInRegion(8, 5));
    // A ray to the right from this pixel's centre crosses two edges, an even number, so the gap
    // between the halves is outside.
    EXPECT_FALSE(region.PtInRegion(5, 1));
    // The sides are longer than an int can hold, so a width computed in 32 bits would overflow.
    const CPoint huge[4] = {{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MIN}, {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MAX}};
    region.CreatePolygonRgn(huge, 4, ALTERNATE);
    EXPECT_TRUE(region.PtInRegion(0, 0));
    // The right edge is exclusive here too: this pixel's centre lies half a pixel beyond it.
    EXPECT_FALSE(region.PtInRegion(INT32_MAX, 0));
}
