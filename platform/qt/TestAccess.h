// What the test driver (platform/automation) reaches of the platform's insides, and
// nothing more: the widgets behind a window and a dialog's controls, and the way the
// drawing surfaces draw lines. No production source includes it.
#pragma once

#include "platform/Wnd.h"
#include "platform/qt/LineRule.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <vector>

namespace TestAccess {
// The window or control behind a window object; null for none.
QWidget* WidgetOf(const CWnd* window);
// A dialog's control by id, and all of its controls by id and in template order.
QWidget* ControlOf(const CWnd* dialog, int id);
const std::map<int, QPointer<QWidget>>& ControlsOf(const CWnd& dialog);
const std::vector<QPointer<QWidget>>& ItemsOf(const CWnd& dialog);
// How every drawing surface draws lines from now on (the program's way is HeldBack).
void SetLineWay(LineWay way);
} // namespace TestAccess
