// The board at the desktop's scale (ctest runs these at 1, 1.25, 1.5, 2 and 3): drawn in
// the screen's own pixels, every grid line, border line and focus ring side as wide as its
// like, the pointer on any pixel of a line selecting that line, and nothing left on the
// screen by partial repaints.
#include "render/BoardColours.h"
#include "tests/app/DialogDriver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>
#include <map>
#include <set>
#include <sstream>

namespace {

int AtScale(const CGameDlg& dialog, int layoutPixels)
{
    return static_cast<int>(std::lround(layoutPixels * dialog.GetDeviceScale()));
}

// A picture of the whole window, as a full paint gives it, in device pixels.
struct Picture {
    CBitmap bitmap;
    COLORREF At(CPoint point) const { return bitmap.GetPixel(point.x, point.y); }
};

void Grab(CGameDlg& dialog, Picture& picture)
{
    ASSERT_TRUE(AfxGrabWindow(&dialog, picture.bitmap));
}

bool IsLinePixel(COLORREF colour)
{
    return colour == kGridColour || colour == kPlayerColours[1] || colour == kPlayerColours[2];
}

// How many line pixels from `from` on, stepping by (dx, dy).
int RunLength(const Picture& picture, CPoint from, int dx, int dy)
{
    int length = 0;
    while (IsLinePixel(picture.At(CPoint(from.x + dx * length, from.y + dy * length))))
        ++length;
    return length;
}

// A point off the board and off the panel's controls, where the pointer selects nothing.
CPoint Away(const CGameDlg& dialog)
{
    const CRect board = dialog.GetBoard().GetBoardRect();
    return CPoint(board.right + 2, board.bottom + 2);
}

TEST(DisplayScale, ClientAreaCountsTheScreensPixels)
{
    RunGameDialog([](CGameDlg& dialog) {
        const double scale = dialog.GetDeviceScale();
        CRect client;
        dialog.GetClientRect(&client);
        // The dialog is 623 x 609 layout pixels.
        EXPECT_NEAR(client.Width(), 623 * scale, 1.0);
        EXPECT_NEAR(client.Height(), 609 * scale, 1.0);
        const CBoard& board = dialog.GetBoard();
        EXPECT_EQ(board.GetScale(), scale);
        EXPECT_EQ(board.BoardToClient(0, 0), CPoint(AtScale(dialog, kBoardOriginX), AtScale(dialog, kBoardOriginY)));
        // The pen width box keeps what was typed.
        AfxSimulateTyping(&dialog, IDC_PEN_WIDTH, "3");
        ClickControl(dialog, IDC_APPLY);
        EXPECT_EQ(board.GetPenWidth(), 3);
        EXPECT_EQ(dialog.GetDlgItemInt(IDC_PEN_WIDTH), 3u);
    });
}

// Every grid line crossed half way between two dots: its width in pixels, per pen width.
TEST(DisplayScale, GridAndBorderLinesAreEven)
{
    RunGameDialog([](CGameDlg& dialog) {
        for (const int pen : {1, 2, 3, 5}) {
            SCOPED_TRACE("pen " + std::to_string(pen));
            AfxSimulateTyping(&dialog, IDC_PEN_WIDTH, std::to_string(pen));
            StartGame(dialog, "7", "5");
            const CBoard& board = dialog.GetBoard();
            MoveTo(dialog, Away(dialog));
            Picture picture;
            Grab(dialog, picture);
            std::map<int, std::set<int>> widths; // by owner: 0 the grid, 1 and 2 the border's
            for (int k = 0; k < board.GetLineCount(); ++k) {
                const BoardLine& line = board.GetLine(k);
                const CPoint middle = board.BoardToClient((line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2);
                // Back from the middle to the line's first pixel across, then over it.
                const int dx = line.horizontal ? 0 : 1;
                const int dy = line.horizontal ? 1 : 0;
                CPoint first = middle;
                while (IsLinePixel(picture.At(CPoint(first.x - dx, first.y - dy))))
                    first = CPoint(first.x - dx, first.y - dy);
                const int width = RunLength(picture, first, dx, dy);
                // A wide pen's last border line can reach past the window's edge, which cuts it.
                if (picture.At(CPoint(first.x + dx * width, first.y + dy * width)) != CLR_INVALID)
                    widths[line.owner].insert(width);
            }
            ASSERT_EQ(widths[0].size(), 1u) << "inner grid lines of different widths: " << testing::PrintToString(widths[0]);
            EXPECT_EQ(*widths[0].begin(), std::max(1, AtScale(dialog, 1)));
            for (const int owner : {1, 2}) {
                ASSERT_EQ(widths[owner].size(), 1u) << "border lines of player " << owner << " of different widths: " << testing::PrintToString(widths[owner]);
                EXPECT_EQ(*widths[owner].begin(), std::max(1, AtScale(dialog, pen)));
            }
        }
    });
}

TEST(DisplayScale, FocusRingSidesAreEqual)
{
    RunGameDialog([](CGameDlg& dialog) {
        StartGame(dialog, "5", "4");
        const CBoard& board = dialog.GetBoard();
        MoveTo(dialog, Away(dialog));
        AfxSetFocus(&dialog, IDC_BOARD);
        // The top-left dot, one inside, and the bottom-right one.
        const std::pair<int, int> steps[] = {{0, 0}, {1, 1}, {4, 3}};
        for (const auto& [right, down] : steps) {
            while (board.GetCursorDot().column < right)
                AfxSimulateKey(&dialog, VK_RIGHT);
            while (board.GetCursorDot().row < down)
                AfxSimulateKey(&dialog, VK_DOWN);
            SCOPED_TRACE("dot " + std::to_string(right) + "," + std::to_string(down));
            Picture picture;
            Grab(dialog, picture);
            const CPoint dot = board.BoardToClient(board.DotPixel(board.GetCursorDot()).x, board.DotPixel(board.GetCursorDot()).y);
            // Out from the dot along each axis to the ring, then across the ring. Where the
            // board's edge cuts the ring off, the sides inside still show it.
            const int ring = std::max(1, AtScale(dialog, 1));
            const std::pair<int, int> ways[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
            std::set<int> thickness, distance;
            for (const auto& [dx, dy] : ways) {
                const auto at = [&](int step) { return picture.At(CPoint(dot.x + dx * step, dot.y + dy * step)); };
                int out = 1;
                while (out < 200 && at(out) != kFocusColour && at(out) != CLR_INVALID)
                    ++out;
                if (at(out) != kFocusColour)
                    continue;
                int across = 0;
                while (at(out + across) == kFocusColour)
                    ++across;
                distance.insert(out);
                thickness.insert(across);
            }
            EXPECT_GE(thickness.size(), 1u) << "no ring";
            EXPECT_EQ(thickness, std::set<int>{ring}) << "ring sides of different widths";
            EXPECT_EQ(distance.size(), 1u) << "the ring is not centred on its dot";
        }
    });
}

// For each line: the pixels its hover line lights (a picture with it selected against one
// without), and the pointer on each of them selects it. Only at the line's two ends, within
// its pen's width, may the pointer select nothing, as there the line's hit region narrows
// to its end point.
TEST(DisplayScale, PointerSelectsTheLineOnEveryPixelItDraws)
{
    RunGameDialog([](CGameDlg& dialog) {
        for (const int pen : {2, 4}) {
            SCOPED_TRACE("pen " + std::to_string(pen));
            AfxSimulateTyping(&dialog, IDC_PEN_WIDTH, std::to_string(pen));
            StartGame(dialog, "4", "3");
            const CBoard& board = dialog.GetBoard();
            const int endZone = std::max(1, AtScale(dialog, pen));
            MoveTo(dialog, Away(dialog));
            Picture none;
            Grab(dialog, none);
            const CRect area = board.GetBoardRect();
            int checked = 0, wrongCount = 0;
            std::ostringstream wrong;
            for (int k = 0; k < board.GetLineCount(); ++k) {
                const BoardLine& line = board.GetLine(k);
                if (line.owner != 0)
                    continue;
                MoveTo(dialog, board.BoardToClient((line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2));
                ASSERT_EQ(board.GetHoverLine(), k);
                Picture hovered;
                Grab(dialog, hovered);
                for (int y = area.top; y < area.bottom; ++y) {
                    for (int x = area.left; x < area.right; ++x) {
                        if (hovered.At(CPoint(x, y)) == none.At(CPoint(x, y)))
                            continue;
                        MoveTo(dialog, CPoint(x, y));
                        ++checked;
                        const CPoint at = board.ClientToBoard(x, y);
                        const int along = line.horizontal ? at.x : at.y;
                        const int from = line.horizontal ? line.x1 : line.y1;
                        const int to = line.horizontal ? line.x2 : line.y2;
                        const bool end = along - from < endZone || to - along < endZone;
                        const int selected = board.GetHoverLine();
                        if (selected != k && !(end && selected == -1) && wrongCount++ < 5)
                            wrong << " (" << x << "," << y << ") selects " << selected << " not " << k << ";";
                    }
                }
            }
            EXPECT_GT(checked, 0);
            EXPECT_EQ(wrongCount, 0) << "of " << checked << " pixels:" << wrong.str();
        }
    });
}

// Pixel by pixel over a box and its sides, the pointer selects the free line whose hit
// region holds that very pixel: no position is rounded on its way to the board.
TEST(DisplayScale, PointerIsReadToTheScreensPixel)
{
    RunGameDialog([](CGameDlg& dialog) {
        StartGame(dialog, "4", "3");
        const CBoard& board = dialog.GetBoard();
        const BoxCell& box = board.GetBox(1, 1);
        int wrongCount = 0;
        std::ostringstream wrong;
        std::set<int> seen;
        for (int y = box.top - 2; y < box.bottom + 2; ++y) {
            for (int x = box.left - 2; x < box.right + 2; ++x) {
                const CPoint client = board.BoardToClient(x, y);
                MoveTo(dialog, client);
                const int line = board.LineAtPoint(x, y);
                const int expected = line != -1 && board.GetLine(line).owner == 0 ? line : -1;
                seen.insert(board.GetHoverLine());
                if (board.GetHoverLine() != expected && wrongCount++ < 5)
                    wrong << " (" << x << "," << y << ") selects " << board.GetHoverLine() << " not " << expected << ";";
            }
        }
        EXPECT_EQ(wrongCount, 0) << wrong.str();
        EXPECT_GE(seen.size(), 5u) << "the box's four sides and nothing";
    });
}

// Dragged from screen to screen of another scale (ctest runs this on the three screens of
// three-screens.json, at 1, 2 and 1.5), the board is laid out again for each: origin, pens
// and cells at the new scale, and the game as it was.
TEST(DisplayScale, AWindowMovedToAnotherScaleIsLaidOutAgain)
{
    const char* screens = std::getenv("TARNHOLD_TEST_SCREEN_SCALES");
    if (screens == nullptr)
        GTEST_SKIP() << "needs the screens of tests/app/three-screens.json";
    RunGameDialog([](CGameDlg& dialog) {
        StartGame(dialog, "6", "4");
        const CBoard& board = dialog.GetBoard();
        // Some lines and a box won, so there is a game to keep.
        const int claimed[] = {board.LineBetweenDots({1, 1}, {2, 1}), board.LineBetweenDots({1, 1}, {1, 2}),
                               board.LineBetweenDots({2, 1}, {2, 2}), board.LineBetweenDots({1, 2}, {2, 2})};
        for (const int line : claimed) {
            const BoardLine& drawn = board.GetLine(line);
            Click(dialog, board.BoardToClient((drawn.x1 + drawn.x2) / 2, (drawn.y1 + drawn.y2) / 2));
        }
        ASSERT_NE(board.GetBox(1, 1).owner, 0);
        std::vector<int> owners;
        for (int k = 0; k < board.GetLineCount(); ++k)
            owners.push_back(board.GetLine(k).owner);
        const int boxOwner = board.GetBox(1, 1).owner;
        for (const auto& [x, scale] : {std::pair{1700, 2.0}, std::pair{3300, 1.5}, std::pair{100, 1.0}}) {
            SCOPED_TRACE("moved to a screen at scale " + std::to_string(scale));
            AfxSimulateMove(&dialog, x, 50);
            ASSERT_EQ(dialog.GetDeviceScale(), scale);
            EXPECT_EQ(board.GetScale(), scale);
            EXPECT_EQ(board.BoardToClient(0, 0), CPoint(AtScale(dialog, kBoardOriginX), AtScale(dialog, kBoardOriginY)));
            // The cells fill the room right of and below the origin, as a resize leaves them.
            CRect client;
            dialog.GetClientRect(&client);
            const CPoint corner = board.BoardToClient(0, 0);
            const int cell = std::min((client.Width() - corner.x) / 6, (client.Height() - corner.y) / 4);
            EXPECT_EQ(board.GetCellWidth(), cell);
            for (int k = 0; k < board.GetLineCount(); ++k)
                ASSERT_EQ(board.GetLine(k).owner, owners[static_cast<size_t>(k)]) << "line " << k;
            EXPECT_EQ(board.GetBox(1, 1).owner, boxOwner);
            // The board's item lies over the board.
            EXPECT_EQ(AfxGetControlRect(&dialog, IDC_BOARD), board.GetBoardRect());
            // A claimed line is drawn with the pen at this scale. (Qt's offscreen screens keep
            // the window's first backing store across scales, so the screen is not compared here.)
            Picture picture;
            Grab(dialog, picture);
            const BoardLine& top = board.GetLine(claimed[0]);
            const CPoint middle = board.BoardToClient((top.x1 + top.x2) / 2, top.y1);
            CPoint first = middle;
            while (IsLinePixel(picture.At(CPoint(first.x, first.y - 1))))
                --first.y;
            EXPECT_EQ(RunLength(picture, first, 0, 1), AtScale(dialog, 2));
        }
    });
}

}  // namespace
