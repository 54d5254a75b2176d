/*
 * Lends the window's current painter to a drawing surface and detaches it on destruction.
 */
#include "platform/PaintDC.h"

#include "platform/qt/DCImpl.h"
#include "platform/qt/WndState.h"

CPaintDC::CPaintDC(CWnd* window)
{
    if (window != nullptr)
        m_pImpl->Begin(window->GetState().paintPainter);
}

CPaintDC::~CPaintDC()
{
    m_pImpl->painter = nullptr;
}
