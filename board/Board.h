// The board of dots and boxes: its layout, its rules and (in render/) its drawing.
//
// Conventions, fixed once for the whole program:
// - The board has columns x rows boxes and (columns + 1) x (rows + 1) dots; box (i, j)
//   is column i from the left, row j from the top.
// - There are columns * (rows + 1) horizontal lines and rows * (columns + 1) vertical
//   lines, one table entry each. A box links its sides in the slots of BoxSide:
//   0 bottom, 1 right, 2 top, 3 left. Neighbours share one entry: the bottom of (i, j)
//   is the top of (i, j + 1), the right of (i, j) the left of (i + 1, j).
// - All geometry is in board pixels, relative to the board's top-left corner, which the
//   owner window shows at (m_nOriginX, m_nOriginY). Boxes step by cell size - 1, so
//   neighbouring boxes share their edge pixels. Rectangles leave out right and bottom.
// - Board and client pixels are the screen's own (device pixels). What is set in the
//   desktop's layout pixels (the origin, the first cell size, the pen width, the grid and
//   focus mark) is laid out at the window's scale, rounded: on a desktop scaled to 150% a
//   pen of 2 is 3 pixels wide. At scale 1 the two are the same.
// - Players are 1 (green, circles) and 2 (blue, crosses); 0 is nobody. Line index -1 is no line.
// - Dots are named (column, row) too, from (0, 0) at the top left to (columns, rows); the
//   dot (i, j) is the top-left corner of box (i, j) where that box exists.
#pragma once

#include "board/BoardLine.h"
#include "board/BoxCell.h"
#include "board/BoxWorklist.h"
#include "board/ClaimRecord.h"
#include "board/CellGrid.h"
#include "board/LineFinder.h"
#include "platform/Brush.h"
#include "platform/Pen.h"
#include "render/BackBuffer.h"

#include <algorithm>
#include <memory>
#include <vector>

class CDC;
class CWnd;

// A dot by its place in the grid of dots, (0, 0) at the top left; not pixels.
struct BoardDot {
    int column = 0;
    int row = 0;
    bool operator==(const BoardDot&) const = default;
};

// What a claim did: the line and the player who took it (-1 and 0 when nothing happened,
// a claimed line or no line selected) and the boxes each player won by it, AutoScore's
// included. Who moves next is the board's current player.
struct ClaimResult {
    int line = -1;
    int owner = 0;
    int boxesWon[3] = {0, 0, 0}; // indexed by player
    bool Claimed() const { return line != -1; }
};

// A box a line is a side of, and which side.
struct LineBox {
    int column = 0;
    int row = 0;
    BoxSide side = kSideBottom;
};

// What the board accepts. Sizes beyond these are refused by a new game, and cell sizes
// are brought within them, so no size or coordinate computation leaves 32 bits.
namespace BoardLimits {
constexpr int kMinBoxes = 2;          // columns and rows of a game
constexpr int kMaxBoxes = 1000;
constexpr int kMinCell = 2;           // cell width and height in pixels
constexpr int kMaxPenWidth = 1000;    // pen widths above lay out and draw as this
constexpr int kMaxBufferSide = 8192;  // the back buffer's width and height in pixels
constexpr long long kMaxBufferPixels = 1LL << 24; // 64 MiB at 32 bits a pixel
constexpr int kMaxOrigin = 1 << 20;   // the board origin, either way from the client corner
constexpr double kMinScale = 0.25;    // device pixels per layout pixel; others are brought within
constexpr double kMaxScale = 8.0;
}

class CBoard {
public:
    CBoard();
    virtual ~CBoard();
    CBoard(const CBoard&) = delete;
    CBoard& operator=(const CBoard&) = delete;

    // --- Life cycle and layout (board/) ---
    // Once, before anything else: settings, pens and brush, the back buffer's size, then
    // the first new-game build. Cell sizes below 2 are raised to 2; a start player other
    // than 1 means player 2. Origin, cell sizes and pen width are in layout pixels, taken
    // at the owner window's scale.
    void Setup(CWnd* owner, int columns, int rows, int cellWidth, int cellHeight,
               int originX, int originY, int penWidth, int startPlayer);
    // Records the start player, clears the hovered line, builds a new game when the size
    // is accepted (2 to 1000 columns and rows), and invalidates the whole window. True
    // when a new game was built.
    bool NewGame(int columns, int rows, int startPlayer);
    // New-game build (m_bRelayout false) or relayout in place (true; arguments unused).
    // False when a new game was refused.
    bool BuildLayout(int columns, int rows);
    void AddLine(const BoardLine& candidate, int slot, int column, int row, int& runningIndex);
    // The lowest index whose end points equal the candidate's, or -1.
    int FindLine(const BoardLine& candidate) const;
    static void CopyLine(BoardLine& target, const BoardLine& source);
    void MakeLineRegion(BoardLine& line);
    void ReleaseLines();
    // The lowest index whose hit region holds the point (board pixels), or -1.
    int LineAtPoint(int x, int y) const;

    // --- Accessors ---
    int GetColumns() const { return m_nColumns; }
    int GetRows() const { return m_nRows; }
    int GetStartPlayer() const { return m_nStartPlayer; }
    // The pen width as set, in layout pixels.
    int GetPenWidth() const { return m_nPenWidth; }
    // The owner window's device pixels per layout pixel the board is laid out for.
    double GetScale() const { return m_dScale; }
    bool GetSameSize() const { return m_bSameSize; }
    void SetSameSize(bool sameSize) { m_bSameSize = sameSize; }
    bool GetAutoScore() const { return m_bAutoScore; }
    void SetAutoScore(bool autoScore) { m_bAutoScore = autoScore; }
    void GetScores(int& player1, int& player2) const;
    // Every box is won, which is exactly when every line is claimed (a box is won once its
    // four sides are): the game is over. A board without a game is over too.
    bool IsGameOver() const { return m_nScores[0] + m_nScores[1] == m_nColumns * m_nRows; }
    int GetCurrentPlayer() const { return m_nCurrentPlayer; }
    // The hover line: the free line selected, under the pointer or the one the keyboard
    // cursor crossed (one fact, whichever selected it), -1 for none. A claim leaves it on
    // its line, now claimed.
    int GetHoverLine() const { return m_nHoverLine; }
    int GetCellWidth() const { return m_nCellWidth; }
    int GetCellHeight() const { return m_nCellHeight; }
    int GetLineCount() const { return m_nLineCount; }
    const BoardLine& GetLine(int index) const { return m_pLines[index]; }
    int IndexOf(const BoardLine* line) const { return static_cast<int>(line - m_pLines.get()); }
    const BoxCell& GetBox(int column, int row) const { return m_grid.Column(column)[row]; }
    const CBackBuffer& GetBackBuffer() const { return m_backBuffer; }
    // The board rectangle: the origin with the back buffer's size, in client pixels.
    CRect GetBoardRect() const;
    // Between the owner window's client pixels and board pixels: the one place that
    // applies the origin. Client to board is kept within the int range.
    CPoint ClientToBoard(int x, int y) const;
    CPoint BoardToClient(int x, int y) const { return CPoint(m_nOriginX + x, m_nOriginY + y); }
    CRect BoardToClient(CRect rect) const;
    static int Opponent(int player) { return player == 1 ? 2 : 1; }
    // Where a dot lies, in board pixels: where the outlines of the boxes around it cross.
    CPoint DotPixel(BoardDot dot) const;
    // The line joining two neighbouring dots, or -1 when they are not neighbours.
    int LineBetweenDots(BoardDot one, BoardDot other) const;
    // The dots a line joins, left or top one first; false for no line.
    bool LineDots(int line, BoardDot& from, BoardDot& to) const;
    // The boxes a line is a side of, rows from the top and columns from the left: one on
    // the board's edge, two inside. Returns how many.
    int BoxesOfLine(int line, LineBox boxes[2]) const;

    // --- Rules (board/) ---
    // Mouse position in client pixels: selects the unclaimed line under it, or none.
    void HoverAt(int x, int y);
    // Gives a free line to the current player and scores what it completes, as a click on
    // it does: drawing, AutoScore's chain, marks, scores and turn. A claimed line or an
    // index outside the table changes nothing. The selection stays where it is.
    ClaimResult ClaimLine(int line);
    // Claims the selected line through ClaimLine, unless the selection is held.
    ClaimResult ClaimHovered();
    int SwitchPlayer();
    int CountSides(int column, int row) const;
    int CountSides(int boxIndex) const;
    void ScoreCompletedBoxes();
    void RunAutoScore();
    // Gives the border lines their owners, alternately, and draws each one.
    void ClaimBorder();

    // --- History (board/) ---
    // Every claim of the game is kept from its first on: it can be taken back with all it
    // did, and claimed again until a new claim is made. A new game starts a new history.
    // How many claims can be taken back, and how many claimed again.
    int GetClaimCount() const { return static_cast<int>(m_claims.size()); }
    int GetTakenBackCount() const { return static_cast<int>(m_takenBack.size()); }
    // Who made the claim `fromLast` before the last (0: the last), or who made the one that
    // would be claimed again `fromLast` after the next; 0 where there is none.
    int GetClaimPlayer(int fromLast) const;
    int GetTakenBackPlayer(int fromLast) const;
    // Takes the last claim back: the lines and boxes it gave owners are free again, the
    // scores and the turn are those before it, and the board is drawn again. Returns what
    // the claim had done (its line, who made it, the boxes each player had won by it), or
    // nothing when no claim is left. The rules in force stay as they are.
    ClaimResult TakeBack();
    // Claims the last claim taken back again, under the rule it was first made by
    // (AutoScore on or off then, whatever it is now), as ClaimLine does.
    ClaimResult Redo();

    // --- The computer's turn (board/) ---
    // While the selection is held (the computer is to move), the pointer and the keyboard
    // cursor select nothing (the cursor still moves and crosses lines) and a claim of the
    // selection claims nothing. HoldSelection shows a line as the selected one (the
    // computer's choice, in the mover's colour; -1 for none) and holds it there.
    void HoldSelection(int line);
    // Hands the selection back: to the line the cursor crossed while the focus mark shows
    // and that line is free, else to none until the pointer moves.
    void ReleaseSelection();
    bool IsSelectionHeld() const { return m_bSelectionHeld; }

    // --- Keyboard cursor (board/) ---
    // A cursor sits on a dot, (0, 0) at first and after every new game (a refused one leaves
    // it where it was, with the game). A step moves it to
    // the neighbouring dot (dx, dy of -1, 0 or 1, one of them 0) and selects the line it
    // crossed as the mouse selects a line; at the edge it stays put.
    void MoveCursor(int dx, int dy);
    // Puts the cursor on a line's second dot (right or below) as if it had just stepped
    // across the line from the first: the line is the crossed one, and selected as a step
    // selects it. A line outside the table changes nothing.
    void MoveCursorAcross(int line);
    // The focus mark, a ring around the cursor's dot, shows while the board has the keyboard.
    void ShowFocusMark(bool shown);
    bool IsFocusMarkShown() const { return m_bFocusMarkShown; }
    BoardDot GetCursorDot() const { return m_cursor; }
    // The line the cursor crossed on its last step, claimed or not; -1 before its first
    // step. (The hover line, GetHoverLine, is that line only while it is free.)
    int GetCrossedLine() const { return m_nCrossedLine; }

    // --- Drawing and relayout (render/) ---
    void SetPenWidth(int width);
    // Draws every box and claims and draws the border lines; the buffer shows only the
    // background when it is called (it follows every creation and resize of the buffer).
    void DrawGrid();
    void DrawLine(const BoardLine& line);
    void MarkBox(int column, int row, int owner);
    void DrawHoverLine(CDC* paint, int index);
    // Draws the game anew into the back buffer (grid, claimed lines, marks) and
    // invalidates the board: after claims were taken back.
    void RedrawGame();
    // The keyboard cursor's mark on the paint surface, over the picture like the hover line.
    void DrawFocusMark(CDC* paint);
    void Paint(CDC* paint);
    // Lays the board out again for the owner window's client size and scale, keeping the game.
    void FitToWindow();

    // True at program start; the first new-game build that passes the size check clears
    // it and leaves the back buffer alone.
    static bool s_bFirstBuild;

private:
    friend struct BoardTestAccess;

    // Layout helpers.
    bool BuildNewGame(int columns, int rows);
    void LayOutBoxes();
    int FindNeighbourLine(const BoardLine& candidate, int slot, int column, int row) const;
    BoxCell& Box(int column, int row) { return m_grid.Column(column)[row]; }
    void UpdateHitReach();
    int LineAtPointByScan(int x, int y) const;
    // The pen width the layout and the players' pens use, in board pixels: the held width
    // within 0..kMaxPenWidth, at the scale.
    int EffectivePenWidth() const;
    // Layout pixels in board pixels: times the scale, rounded.
    int Scaled(int layoutPixels) const;
    // Takes the owner window's scale; true when it differs from the one held, and then the
    // origin and the pens follow it.
    bool FollowOwnerScale();
    // Relays the lines, boxes and regions for the present cell size and pen, keeping owners.
    void LayOutAgain(int pen);
    // Brings a cell size within the buffer limits for the board's size; false if none fits.
    bool FitCellSize(int columns, int rows, int penWidth, int& cellWidth, int& cellHeight) const;
    // The back buffer's width (or height): cells that share their edges, and the pen's
    // width for the last edge. Wide enough for the largest cells tried before they fit.
    static long long BufferExtent(long long cells, long long cellSize, long long penWidth)
    {
        return (cellSize - 1) * cells + penWidth;
    }

    // Rule helpers.
    // Calls visit(box index) for each box that links the line; boxIndex is one of them.
    template <typename Visit>
    void ForEachBoxLinking(const BoardLine* line, int boxIndex, Visit visit) const;
    void NoteClaimedLine(const BoardLine* line, int boxIndex);
    void WinBox(int boxIndex, int player);
    // A line given an owner by the claim in progress, kept in its record.
    void RecordLine(const BoardLine* line);
    // ClaimLine without ending what could be claimed again.
    ClaimResult Claim(int line);
    void ForgetHistory();
    // Every line and mark of the game into the back buffer (after the grid).
    void DrawClaims();

    // Repaint helpers (render/): what a change asks the owner window to bring up to date,
    // always without erasing. The screen then equals a full repaint of the board.
    void MakePens();
    // The players' two pens at the pen width in force (the grid pen stays one layout pixel).
    void MakePlayerPens();
    // The width of the grid's lines and the focus mark's ring: one layout pixel.
    int HairWidth() const { return std::max(1, Scaled(1)); }
    // How far the players' pens reach either side of a line's centre: half the pen, and a
    // pixel for the half an odd width rounds either way.
    int PenReach() const { return EffectivePenWidth() / 2 + 1; }
    // The pixels a line drawn with the players' pen may cover, in board pixels.
    CRect LineExtent(const BoardLine& line) const;
    // DrawLine and MarkBox note where they drew; a claim invalidates that afterwards.
    void NoteDrawn(const CRect& rect);
    void InvalidateDrawn();
    // The whole board was invalidated by other means: what was noted needs nothing more.
    void ForgetDrawn();
    void InvalidateBoard();
    // A rectangle of board pixels, clipped to the board rectangle.
    void InvalidateBoardPart(CRect part);
    // The hover line drawn at that index (-1: nothing).
    void InvalidateHoverLine(int index);
    // Where the focus mark is drawn, in board pixels, and its repaint.
    CRect FocusMarkRect() const;
    void InvalidateFocusMark();
    // Makes a line the hover line as the mouse does: only a free line is selected.
    void SetHoverLine(int line);

    int m_nColumns = 0;
    int m_nRows = 0;
    int m_nCellWidth = 0;
    int m_nCellHeight = 0;
    bool m_bSameSize = true;
    int m_nOriginX = 0;
    int m_nOriginY = 0;
    int m_nLayoutOriginX = 0;           // the origin as set, in layout pixels
    int m_nLayoutOriginY = 0;
    double m_dScale = 1.0;
    CCellGrid m_grid;
    int m_nLineCount = 0;
    std::unique_ptr<BoardLine[]> m_pLines;
    bool m_bRelayout = false;
    int m_nPenWidth = 0;
    CPen m_pens[3];
    CBrush m_brush;
    CBackBuffer m_backBuffer;
    int m_nHoverLine = -1;
    CWnd* m_pOwner = nullptr;
    int m_nCurrentPlayer = 1;
    int m_nStartPlayer = 1;
    bool m_bAutoScore = true;
    int m_nScores[2] = {0, 0};

    // Kept beside the fields above to make the lookups fast.
    int m_nLayoutPenWidth = 0;          // the pen width the present layout was built with
    std::unique_ptr<int[]> m_pLineBox;  // for each line, the first box (row * columns + column) linking it
    CLineFinder m_finder;               // end points -> index, while a build runs
    bool m_bRegularTable = false;       // every entry written, each by a box that links it
    CRect m_hitReach[4];                // per side slot, where a box's side region reaches, relative to its top-left corner
    std::vector<ClaimRecord> m_claims;    // the game's claims, oldest first
    std::vector<ClaimRecord> m_takenBack; // claims taken back, the next to claim again last
    ClaimRecord* m_pRecording = nullptr;  // the record of the claim in progress
    CBoxWorklist m_pendingBoxes;        // boxes that may have three or four claimed sides and no owner
    std::vector<CRect> m_drawn;         // board pixels drawn since the last repaint request

    // The keyboard cursor.
    BoardDot m_cursor;
    int m_nCrossedLine = -1;
    bool m_bFocusMarkShown = false;
    bool m_bSelectionHeld = false;
};
