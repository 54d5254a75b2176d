/*
 * Holds the defaults without a window: an empty client area, nothing to repaint.
 */
#include "platform/Wnd.h"

void CWnd::GetClientRect(CRect* rect) const
{
    if (rect != nullptr)
        *rect = CRect();
}

void CWnd::InvalidateRect(const CRect* /*rect*/, BOOL /*erase*/) {}
