/*
 * Lends a window's current painter and update region to a drawing surface for the object's
 * lifetime.
 */
#include "platform/PaintDC.h"

#include "platform/qt/DCImpl.h"
#include "platform/qt/WndState.h"

CPaintDC::CPaintDC(CWnd* window)
{
    if (window == nullptr)
        return;
    m_pImpl->Begin(window->GetState().paintPainter);
    m_pImpl->update = window->GetState().paintRegion;
}

CPaintDC::~CPaintDC()
{
    // The painter is borrowed, so it is dropped without being ended.
    m_pImpl->painter = nullptr;
    m_pImpl->update = QRegion();
}
