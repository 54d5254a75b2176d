// The application: runs the main dialog modally; the program ends when it closes.
#pragma once

#include "platform/WinApp.h"

class CGameApp : public CWinApp {
public:
    CGameApp();
    BOOL InitInstance() override;

    DECLARE_MESSAGE_MAP()
};
