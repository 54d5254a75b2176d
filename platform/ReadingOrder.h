// The order in which assistive technology reads a dialog's controls: the tab stops in tab
// order, each preceded by the controls without a tab stop that a reader meets first, top
// to bottom and left to right: those that end above it, and those beside it on its left.
// Pure geometry, so it is tested without a display.
#pragma once

#include "platform/WinTypes.h"

#include <vector>

struct ReadingItem {
    CRect rect;
    bool tabStop;
};

// Indices into `items`, which come in template order (the tab stops in tab order).
std::vector<int> AfxReadingOrder(const std::vector<ReadingItem>& items);
