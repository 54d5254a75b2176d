#include "platform/WinApp.h"

#include "platform/Resources.h"
#include "platform/qt/Accessibility.h"

#include <QApplication>

#include <malloc.h>

#include <memory>

namespace {

CWinApp* g_pApp = nullptr;
std::unique_ptr<QApplication> g_pQtApp;

// The board's picture and the window's follow the window's size, up to tens of
// megabytes. The C library would raise its threshold for blocks of their own mapping to
// the size of the first one freed, so the pictures after it come from the heap, which
// keeps their memory when they go; a fixed threshold gives every large picture its own
// mapping, returned to the system when it is freed.
void ReturnLargeBlocksWhenFreed()
{
    constexpr int kOwnMappingFrom = 256 * 1024;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
}

} // namespace

CWinApp::CWinApp(const char* appName, const char* appId) : m_pszAppName(appName), m_pszAppID(appId)
{
    if (g_pApp == nullptr)
        g_pApp = this;
}

CWinApp::~CWinApp()
{
    if (g_pApp == this)
        g_pApp = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return FALSE;
}

HICON CWinApp::LoadIcon(UINT id) const
{
    return AfxLoadIcon(static_cast<int>(id));
}

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWnd* AfxGetMainWnd()
{
    return g_pApp != nullptr ? g_pApp->m_pMainWnd : nullptr;
}

bool AfxWinInit(int& argc, char** argv)
{
    ReturnLargeBlocksWhenFreed();
    if (QApplication::instance() == nullptr)
        g_pQtApp = std::make_unique<QApplication>(argc, argv);
    // After the application's own: the last one installed is asked first.
    InstallAccessibility();
    return QApplication::instance() != nullptr;
}

void AfxWinTerm()
{
    g_pQtApp.reset();
}

int AfxWinMain(int argc, char** argv)
{
    if (!AfxWinInit(argc, argv) || g_pApp == nullptr)
        return 1;
    if (g_pApp->m_pszAppName != nullptr)
        QApplication::setApplicationName(QString::fromUtf8(g_pApp->m_pszAppName));
    if (g_pApp->m_pszAppID != nullptr)
        QGuiApplication::setDesktopFileName(QString::fromUtf8(g_pApp->m_pszAppID));
    // InitInstance runs the whole program; FALSE means there is no message loop to start.
    const BOOL runLoop = g_pApp->InitInstance();
    const int result = runLoop ? QApplication::exec() : 0;
    AfxWinTerm();
    return result;
}
