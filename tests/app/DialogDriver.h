// Runs the real main dialog modally and a test's body inside its message loop.
#pragma once

#include "app/GameDlg.h"
#include "app/res/Resource.h"
#include "platform/Automation.h"
#include "platform/Bitmap.h"

#include <functional>

// Client pixels of board pixels.
inline CPoint OnBoard(int x, int y) { return CPoint(180 + x, 15 + y); }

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

// The centre of a control, in client pixels, from its template rectangle in dialog units.
inline CPoint ControlCentre(int x, int y, int cx, int cy)
{
    return CPoint(MulDiv(x, 6, 4) + MulDiv(cx, 6, 4) / 2, MulDiv(y, 13, 8) + MulDiv(cy, 13, 8) / 2);
}

inline COLORREF ScreenPixel(CWnd& dialog, CPoint point)
{
    CBitmap picture;
    return AfxGrabWindow(&dialog, picture) ? picture.GetPixel(point.x, point.y) : CLR_INVALID;
}
