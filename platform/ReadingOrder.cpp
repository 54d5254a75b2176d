/*
 * Merges the items without a tab stop into the sequence of tab stops, which itself never changes.
 * Each such item falls into the bucket of one stop, and the buckets are sorted by position and
 * written out ahead of their stops.
 */
#include "platform/ReadingOrder.h"

#include <algorithm>

namespace {

// Bottom edges are exclusive: an item spanning rows 0 to 20 is above a stop whose top is 20, while
// one ending at 21 shares a row with it and must start further left.
bool ReadBefore(const CRect& item, const CRect& tabStop)
{
    const bool below = tabStop.top >= item.bottom;
    const bool sameRow = item.top < tabStop.bottom && tabStop.top < item.bottom;
    return below || (sameRow && item.left < tabStop.left);
}

} // namespace

std::vector<int> AfxReadingOrder(const std::vector<ReadingItem>& items)
{
    const int count = static_cast<int>(items.size());
    std::vector<int> tabStops;
    for (int k = 0; k < count; ++k)
        if (items[static_cast<size_t>(k)].tabStop)
            tabStops.push_back(k);
    // Each other item goes before the first tab stop it is read before, or to the end.
    std::vector<std::vector<int>> before(tabStops.size() + 1);
    for (int k = 0; k < count; ++k) {
        const ReadingItem& item = items[static_cast<size_t>(k)];
        if (item.tabStop)
            continue;
        size_t stop = 0;
        // With no match, stop ends at tabStops.size(), the extra last bucket.
        while (stop < tabStops.size() && !ReadBefore(item.rect, items[static_cast<size_t>(tabStops[stop])].rect))
            ++stop;
        before[stop].push_back(k);
    }
    std::vector<int> order;
    for (size_t stop = 0; stop <= tabStops.size(); ++stop) {
        // Items with the same top and left keep their template order.
        std::stable_sort(before[stop].begin(), before[stop].end(), [&](int a, int b) {
            const CRect& ra = items[static_cast<size_t>(a)].rect;
            const CRect& rb = items[static_cast<size_t>(b)].rect;
            return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
        });
        order.insert(order.end(), before[stop].begin(), before[stop].end());
        if (stop < tabStops.size())
            order.push_back(tabStops[stop]);
    }
    return order;
}
