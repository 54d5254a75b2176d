// The application object: exactly one, global, whose InitInstance the program's entry
// calls; the program ends when InitInstance returns FALSE.
#pragma once

#include "platform/CmdTarget.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
    // The name the desktop shows, and the application id (reverse-DNS) that names the
    // program's desktop entry and icon there.
    explicit CWinApp(const char* appName = nullptr, const char* appId = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    // Asks for the three-dimensional look of dialog controls; every control has it here.
    void Enable3dControlsStatic() {}
    HICON LoadIcon(UINT id) const;
    // The standard help handler: no help file belongs to the program, so it shows nothing.
    void OnHelp() {}

    CWnd* m_pMainWnd = nullptr;
    const char* m_pszAppName;
    const char* m_pszAppID;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// Starts the windowing system for this process (once) and ends it.
bool AfxWinInit(int& argc, char** argv);
void AfxWinTerm();
// The program's entry: starts the windowing system and runs the application object.
int AfxWinMain(int argc, char** argv);
