// The edit control class, for objects of the program's own bound to a dialog's edit boxes.
#pragma once

#include "platform/Wnd.h"

class CEdit : public CWnd {
};
