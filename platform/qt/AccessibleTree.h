// Private to the platform: the order in which a reader meets a dialog's own controls (the
// group boxes among them; each group box holds the controls drawn inside it).
#pragma once

#include <vector>

class QAccessibleInterface;
class QWidget;

// The controls the dialog holds itself, in reading order; none for a widget that is no dialog.
std::vector<QWidget*> DialogControls(QWidget* dialog);
// What a reader finds at `index` among `controls`, and where it finds `child` there (-1: not there).
QAccessibleInterface* ControlChild(const std::vector<QWidget*>& controls, int index);
int ControlIndex(const std::vector<QWidget*>& controls, const QAccessibleInterface* child);
