/*
 * Reaches through a CWnd's state to the Qt widgets behind it. Lookups on a null window give null;
 * the control and item lists need a real dialog.
 */
#include "platform/qt/TestAccess.h"

#include "platform/qt/WndState.h"

namespace TestAccess {

QWidget* WidgetOf(const CWnd* window)
{
    return window != nullptr ? window->GetState().widget.data() : nullptr;
}

QWidget* ControlOf(const CWnd* dialog, int id)
{
    return dialog != nullptr ? dialog->GetState().Control(id) : nullptr;
}

const std::map<int, QPointer<QWidget>>& ControlsOf(const CWnd& dialog)
{
    return dialog.GetState().controls;
}

const std::vector<QPointer<QWidget>>& ItemsOf(const CWnd& dialog)
{
    return dialog.GetState().items;
}

} // namespace TestAccess
