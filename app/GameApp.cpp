#include "app/GameApp.h"

#include "app/GameDlg.h"
#include "app/res/Resources.h"

BEGIN_MESSAGE_MAP(CGameApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CGameApp::CGameApp() : CWinApp("Tarnhold", TARNHOLD_APP_ID)
{
    AfxSetResourceTable(&GetGameResources());
}

BOOL CGameApp::InitInstance()
{
    Enable3dControlsStatic();
    CGameDlg dialog;
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr; // the dialog goes with this scope
    // No message loop of our own: the program ends here.
    return FALSE;
}
