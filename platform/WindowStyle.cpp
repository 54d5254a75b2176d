/*
 * Decodes style bits into window hints; the later hints build on those set before them.
 */
#include "platform/WindowStyle.h"

#include "platform/Messages.h"

WindowHints AfxWindowHints(DWORD style, DWORD exStyle)
{
    WindowHints hints{};
    // The mask has two bits, one of them WS_BORDER, so both must be set or a merely bordered
    // window would count as captioned.
    hints.caption = (style & WS_CAPTION) == WS_CAPTION;
    hints.systemMenu = (style & WS_SYSMENU) != 0;
    hints.sizingBorder = (style & WS_THICKFRAME) != 0;
    hints.minimizeBox = hints.systemMenu && (style & WS_MINIMIZEBOX) != 0;
    hints.maximizeBox = hints.systemMenu && (style & WS_MAXIMIZEBOX) != 0;
    hints.modalFrame = (style & DS_MODALFRAME) != 0;
    hints.taskbarButton = (exStyle & WS_EX_APPWINDOW) != 0;
    hints.kind = hints.modalFrame && !hints.taskbarButton ? WindowKind::Dialog : WindowKind::Normal;
    return hints;
}
