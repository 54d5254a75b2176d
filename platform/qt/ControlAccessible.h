// Private to the platform: what assistive technology is told of a dialog's controls where
// Qt's own description falls short: an edit box's text, a group box as a grouping, and
// a drop-down box's list.
#pragma once

#include <QAccessible>

// The description of an edit box, a group box or a drop-down box's list; null for
// anything else, which Qt describes.
QAccessibleInterface* DescribeControl(QObject* object);
