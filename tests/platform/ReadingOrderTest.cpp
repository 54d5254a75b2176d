// The order a reader meets a dialog's controls in: tab stops in tab order, the others where
// the eye meets them.
#include "platform/ReadingOrder.h"

#include <gtest/gtest.h>

TEST(ReadingOrder, OthersComeWhereTheEyeMeetsThem)
{
    const std::vector<ReadingItem> items = {
        {CRect(20, 30, 60, 50), true},    // 0: an edit box
        {CRect(20, 60, 60, 80), true},    // 1: the edit box below it
        {CRect(200, 0, 600, 400), true},  // 2: a tab stop right of everything
        {CRect(70, 32, 140, 46), false},  // 3: the first box's label, on its right
        {CRect(10, 10, 150, 100), false}, // 4: a frame around both boxes
        {CRect(10, 120, 40, 150), false}, // 5: an icon below the boxes, left of the far tab stop
        {CRect(20, 125, 60, 145), true},  // 6: the box beside the icon, last in tab order
    };
    // The frame precedes the first box, the label the box below it; the icon goes before
    // the first tab stop on its right in tab order, the far one.
    EXPECT_EQ(AfxReadingOrder(items), (std::vector<int>{4, 0, 3, 1, 5, 2, 6}));
    EXPECT_EQ(AfxReadingOrder({{CRect(0, 50, 9, 59), false}, {CRect(50, 0, 59, 9), false}, {CRect(0, 0, 9, 9), false}}),
              (std::vector<int>{2, 1, 0}))
        << "without tab stops: top to bottom, left to right";
    EXPECT_TRUE(AfxReadingOrder({}).empty());
}
