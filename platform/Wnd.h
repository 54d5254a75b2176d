// Windows: the client rectangle, invalidation and, for real windows, message routing.
// A CWnd without a window behind it measures 0 x 0 and invalidates nothing; tests derive
// from it to give the board an owner window that records what it is asked.
#pragma once

#include "platform/WinTypes.h"

class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // The client area from (0, 0); empty while the window is minimized or does not exist.
    virtual void GetClientRect(CRect* rect) const;
    // Schedules a repaint of a rectangle of the client area (null: all of it); `erase`
    // repaints the window's background under it first.
    virtual void InvalidateRect(const CRect* rect, BOOL erase = TRUE);
};
