// An owner window for boards under test: reports a chosen client size and scale and
// records every invalidation it is asked for. No display is needed.
#pragma once

#include "platform/Wnd.h"

#include <vector>

struct Invalidation {
    bool whole;   // the whole client area (a null rectangle)
    CRect rect;
    bool erase;
    bool operator==(const Invalidation&) const = default;
};

class CRecordingWnd : public CWnd {
public:
    explicit CRecordingWnd(CRect clientArea = CRect(0, 0, 623, 458)) : client(clientArea) {}

    double GetDeviceScale() const override { return scale; }
    void GetClientRect(CRect* rect) const override { *rect = client; }
    void InvalidateRect(const CRect* rect, BOOL erase) override
    {
        if (recording)
            invalidations.push_back({rect == nullptr, rect ? *rect : CRect(), erase != FALSE});
    }

    CRect client;
    double scale = 1.0; // the desktop's scale the window reports
    bool recording = true; // off where millions of invalidations would only pile up (benchmarks)
    std::vector<Invalidation> invalidations;
};
