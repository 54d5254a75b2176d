// Private to the platform: the list of a drop-down (combo) box as assistive technology
// meets it. Qt's own description marks the chosen entry focused and every entry showing
// whether the list is dropped or not, so a reader that asks where the focus is finds a
// closed list's entry before the control under the keyboard. Here the entries show only
// while the list is dropped, the current one is focused only while the dropped list has
// the keyboard, and the list is named as the group that holds its box. Dropped, the
// focus that assistive technology is told of ends on the entry under the keyboard.
#pragma once

#include <QAccessible>

class QComboBox;

// Makes the focus announced when the box's list drops down end on its current entry.
void FollowFocusIntoDroppedList(QComboBox* box);

// The description of a drop-down box's list; null for any other object.
QAccessibleInterface* DescribeDropDownList(QObject* object);
