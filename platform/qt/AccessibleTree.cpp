#include "platform/qt/AccessibleTree.h"

#include "platform/ReadingOrder.h"
#include "platform/qt/DialogWidget.h"
#include "platform/qt/WndState.h"
#include "platform/qt/QtConvert.h"

#include <QAccessible>
#include <QPointer>

#include <algorithm>
#include <utility>

std::vector<QWidget*> DialogControls(QWidget* dialog)
{
    auto* window = dynamic_cast<CDialogWidget*>(dialog);
    std::vector<QWidget*> controls;
    if (window == nullptr)
        return controls;
    // A control of the dialog's own is read at the place in the tab order of the first tab
    // stop it is or holds (a group box at its first control's); one without any is placed
    // by where it lies.
    const std::vector<QPointer<QWidget>>& items = window->Owner()->GetState().items; // in tab order
    const auto firstTabStop = [&](const QWidget* control) {
        for (size_t k = 0; k < items.size(); ++k)
            if (items[k] != nullptr && (items[k]->focusPolicy() & Qt::TabFocus) != 0 &&
                (items[k] == control || control->isAncestorOf(items[k])))
                return k;
        return items.size();
    };
    std::vector<std::pair<size_t, QWidget*>> ranked;
    for (const QPointer<QWidget>& control : items)
        if (control != nullptr && control->parentWidget() == dialog)
            ranked.emplace_back(firstTabStop(control), control);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ReadingItem> readingItems;
    for (const auto& [rank, control] : ranked) {
        controls.push_back(control);
        readingItems.push_back({FromQRect(control->geometry()), rank < items.size()});
    }
    std::vector<QWidget*> ordered;
    for (const int index : AfxReadingOrder(readingItems))
        ordered.push_back(controls[static_cast<size_t>(index)]);
    return ordered;
}

QAccessibleInterface* ControlChild(const std::vector<QWidget*>& controls, int index)
{
    return index >= 0 && index < static_cast<int>(controls.size())
               ? QAccessible::queryAccessibleInterface(controls[static_cast<size_t>(index)])
               : nullptr;
}

int ControlIndex(const std::vector<QWidget*>& controls, const QAccessibleInterface* child)
{
    const auto found = std::find(controls.begin(), controls.end(), child != nullptr ? child->object() : nullptr);
    return found == controls.end() ? -1 : static_cast<int>(found - controls.begin());
}
