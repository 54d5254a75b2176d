#include "platform/qt/AccessibleTree.h"

#include "platform/ReadingOrder.h"
#include "platform/qt/DialogWidget.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/WndState.h"

#include <QAccessible>
#include <QPointer>

#include <algorithm>

std::vector<QWidget*> DialogControls(QWidget* dialog)
{
    auto* window = dynamic_cast<CDialogWidget*>(dialog);
    std::vector<QWidget*> controls;
    if (window == nullptr)
        return controls;
    for (const QPointer<QWidget>& control : window->Owner()->GetState().items)
        if (control != nullptr && control->parentWidget() == dialog)
            controls.push_back(control);
    std::vector<ReadingItem> items;
    for (const QWidget* control : controls)
        items.push_back({FromQRect(control->geometry()), (control->focusPolicy() & Qt::TabFocus) != 0});
    std::vector<QWidget*> ordered;
    for (const int index : AfxReadingOrder(items))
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
