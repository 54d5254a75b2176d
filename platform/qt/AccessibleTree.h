// Private to the platform: how a dialog's controls nest for assistive technology. The
// window system knows them all as the dialog's children; a reader meets each control inside
// the group box drawn around it, so entering a group speaks the group's name.
#pragma once

#include <vector>

class QAccessibleInterface;
class QWidget;

// The group box around a dialog's control (the smallest one holding the control's centre),
// or null when the control lies in no group or is not a dialog's control.
QWidget* GroupAround(QWidget* control);
// What `container` holds for a reader, in reading order: a dialog its controls outside any
// group (the group boxes among them), a group box the controls inside it.
std::vector<QWidget*> ControlsWithin(QWidget* container);
// What a reader finds at `index` among `controls`, and where it finds `child` there (-1: not there).
QAccessibleInterface* ControlChild(const std::vector<QWidget*>& controls, int index);
int ControlIndex(const std::vector<QWidget*>& controls, const QAccessibleInterface* child);
