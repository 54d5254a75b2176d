// Private to the platform: the stand-in for a window's system menu. It lists what a
// window of its style has and, each time it opens, enables what the window's state allows.
#pragma once

#include "platform/Menu.h"
#include "platform/WindowStyle.h"

#include <memory>

class CWnd;
class QWidget;

// Restore, Move, Size, Minimize, Maximize, a separator and Close, less what the style
// leaves out: a fixed-size window has no Size, Restore or Maximize, a window without a
// minimize box no Minimize. Its commands go to `owner` as WM_SYSCOMMAND.
std::unique_ptr<CMenu> MakeSystemMenu(QWidget* window, CWnd* owner, const WindowHints& hints);
