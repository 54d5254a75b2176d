// What a change of the board leaves on a screen that repaints only what the board asks
// for: every setter that changes what is drawn, on its own, with a line selected and the
// focus mark showing, leaves the screen as a paint of the whole board draws it.
#include "tests/support/BoardFixture.h"
#include "tests/support/BoardScreen.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Change {
    const char* name;
    std::function<void(CBoard&, CRecordingWnd&)> before; // sets the scene up
    std::function<void(CBoard&, CRecordingWnd&)> change;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class ScreenAfterAChange : public testing::TestWithParam<Change> {};

TEST_P(ScreenAfterAChange, EqualsAFullPaint)
{
    const Change& c = GetParam();
    for (const int pen : {1, 2, 7}) {
        SCOPED_TRACE("pen " + std::to_string(pen));
        PaintedBoard fixture(BoardGeometry{5, 4, 30, 30, pen});
        CBoard& board = fixture.board;
        ASSERT_EQ(RunScript(board, {"bottom (1,1)", "right (2,2)", "autoscore off", "bottom (3,2)", "right (3,2)"}), "");
        // The keyboard's cursor on dot (2, 2) with its mark, the line above it selected.
        board.ShowFocusMark(true);
        board.MoveCursor(1, 0);
        board.MoveCursor(1, 0);
        board.MoveCursor(0, 1);
        board.MoveCursor(0, 1);
        c.before(board, fixture.owner);
        CBoardScreen screen(board, fixture.owner);
        c.change(board, fixture.owner);
        EXPECT_EQ(screen.AgainstFullPaint(), "");
    }
}

const auto kNothing = [](CBoard&, CRecordingWnd&) {};

INSTANTIATE_TEST_SUITE_P(Board, ScreenAfterAChange, testing::Values(
    Change{"PenNarrower", [](CBoard& b, CRecordingWnd&) { b.SetPenWidth(9); }, [](CBoard& b, CRecordingWnd&) { b.SetPenWidth(1); }},
    Change{"PenWider", kNothing, [](CBoard& b, CRecordingWnd&) { b.SetPenWidth(11); }},
    Change{"PenNarrowerWithTheMouseOnALine",
           [](CBoard& b, CRecordingWnd&) {
               b.SetPenWidth(9);
               const CPoint middle = LineMiddle(b, SideIndex(b, kSideRight, 0, 0));
               b.HoverAt(middle.x, middle.y);
           },
           [](CBoard& b, CRecordingWnd&) { b.SetPenWidth(0); }},
    Change{"PenNarrowerAndLaidOut", [](CBoard& b, CRecordingWnd&) { b.SetPenWidth(9); },
           [](CBoard& b, CRecordingWnd&) {
               b.SetPenWidth(3);
               b.FitToWindow();
           }},
    Change{"SquareCellsOffAndLaidOut",
           [](CBoard& b, CRecordingWnd& owner) {
               b.SetSameSize(true);
               owner.client = CRect(0, 0, 500, 300);
               b.FitToWindow();
           },
           [](CBoard& b, CRecordingWnd&) {
               b.SetSameSize(false);
               b.FitToWindow();
           }},
    Change{"AutoScoreOnWithThreeSidedBoxes", kNothing,
           [](CBoard& b, CRecordingWnd&) {
               b.SetAutoScore(true);
               b.ClaimLine(SideIndex(b, kSideBottom, 0, 2));
           }},
    Change{"FocusMarkHidden", kNothing, [](CBoard& b, CRecordingWnd&) { b.ShowFocusMark(false); }},
    Change{"FocusMarkShown", [](CBoard& b, CRecordingWnd&) { b.ShowFocusMark(false); },
           [](CBoard& b, CRecordingWnd&) { b.ShowFocusMark(true); }},
    Change{"CursorStep", kNothing, [](CBoard& b, CRecordingWnd&) { b.MoveCursor(-1, 0); }}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

} // namespace
