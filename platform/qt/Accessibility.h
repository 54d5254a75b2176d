// Private to the platform: what assistive technology is told of the program's windows
// beyond what Qt tells of its own widgets. Dialogs list their controls in reading order
// and then their latest notification, group boxes are named groupings of the controls
// inside them, edit boxes are read as they stand (read-only ones not editable), and a
// focus area has its focus item.
#pragma once

class QWidget;

// Once the application object exists and before the first window: the program's own
// descriptions are asked for before Qt's.
void InstallAccessibility();
// A widget finished being made: what assistive technology was told of it while it was
// being made (the plain widget it was then) is made anew from what it is now.
void DescribeAnew(QWidget* widget);
// A focus area's item becomes a new object, announced as focused while the area has the focus.
void RenewFocusItem(QWidget* area);
