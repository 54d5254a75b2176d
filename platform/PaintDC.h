// The paint surface of a window, lent for the one WM_PAINT being handled.
#pragma once

#include "platform/DC.h"

class CWnd;

class CPaintDC : public CDC {
public:
    // Outside a paint of that window the surface draws nothing.
    explicit CPaintDC(CWnd* window);
    ~CPaintDC() override;
};
