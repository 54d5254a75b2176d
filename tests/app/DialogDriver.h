// Runs the real main dialog modally and a test's body inside its message loop.
#pragma once

#include "app/GameDlg.h"
#include "app/res/Resource.h"
#include "platform/automation/Automation.h"
#include "platform/Bitmap.h"

#include <functional>
#include <sstream>
#include <string>

// Client pixels of board pixels, where the dialog shows its board.
inline CPoint OnBoard(int x, int y) { return CPoint(kBoardOriginX + x, kBoardOriginY + y); }

// The body runs once the dialog is up; the dialog is closed afterwards if it is still open.
// Returns what DoModal returned.
inline int RunGameDialog(const std::function<void(CGameDlg&)>& body)
{
    CGameDlg dialog;
    AfxRunWhenModal([&](CWnd*) {
        // A person sees the board before touching it: let its first paint happen.
        for (int round = 0; round < 200 && !dialog.GetBoard().GetBackBuffer().Exists(); ++round)
            AfxProcessEvents();
        body(dialog);
        if (AfxIsWindowVisible(&dialog))
            dialog.EndDialog(IDCANCEL);
    });
    return dialog.DoModal();
}

inline void MoveTo(CWnd& dialog, CPoint point) { AfxSimulateMouse(&dialog, WM_MOUSEMOVE, point); }

inline void Click(CWnd& dialog, CPoint point)
{
    AfxSimulateMouse(&dialog, WM_MOUSEMOVE, point);
    AfxSimulateMouse(&dialog, WM_LBUTTONDOWN, point);
    AfxSimulateMouse(&dialog, WM_LBUTTONUP, point);
}

inline CPoint CentreOf(const CRect& rect) { return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2); }

// The centre of a control of the running dialog, in client pixels.
inline CPoint ControlCentre(CWnd& dialog, int id) { return CentreOf(AfxGetControlRect(&dialog, id)); }

inline void ClickControl(CWnd& dialog, int id) { Click(dialog, ControlCentre(dialog, id)); }

// The controls Tab visits, in its order from the first; Tab goes on from the last to the first.
constexpr int kTabOrder[] = {IDC_COLUMNS,   IDC_ROWS,      IDC_GREEN_STARTS, IDC_START_NEW_GAME, IDC_PEN_WIDTH,
                             IDC_SAME_SIZE, IDC_AUTOSCORE, IDC_APPLY,        IDC_SCORE1,         IDC_SCORE2,
                             IDC_TAKE_BACK, IDC_GREEN_PLAYER, IDC_BLUE_PLAYER, IDC_BOARD};

// Types the columns and rows as a user would and presses "Start new game".
inline void StartGame(CWnd& dialog, const std::string& columns, const std::string& rows)
{
    AfxSimulateTyping(&dialog, IDC_COLUMNS, columns);
    AfxSimulateTyping(&dialog, IDC_ROWS, rows);
    ClickControl(dialog, IDC_START_NEW_GAME);
}

// Clicks a check box unless it already shows `checked`.
inline void SetCheck(CWnd& dialog, int id, bool checked)
{
    if ((dialog.IsDlgButtonChecked(id) != BST_UNCHECKED) != checked)
        ClickControl(dialog, id);
}

inline COLORREF ScreenPixel(CWnd& dialog, CPoint point)
{
    CBitmap picture;
    return AfxGrabWindow(&dialog, picture) ? picture.GetPixel(point.x, point.y) : CLR_INVALID;
}

// Where the screen and a full paint first differ right of the panel, where the board is;
// "" when they agree.
inline std::string ScreenAgainstFullPaint(CGameDlg& dialog)
{
    CBitmap screen, full;
    if (!AfxGrabScreen(&dialog, screen))
        return "the screen could not be read";
    if (!AfxGrabWindow(&dialog, full))
        return "no full paint could be made";
    if (screen.GetWidth() != full.GetWidth() || screen.GetHeight() != full.GetHeight())
        return "sizes differ";
    for (int y = 0; y < full.GetHeight(); ++y)
        for (int x = dialog.GetBoard().BoardToClient(0, 0).x; x < full.GetWidth(); ++x)
            if (screen.GetPixel(x, y) != full.GetPixel(x, y)) {
                std::ostringstream where;
                where << "screen differs at " << x << "," << y << ": " << std::hex << screen.GetPixel(x, y)
                      << " where a full paint gives " << full.GetPixel(x, y);
                return where.str();
            }
    return "";
}
