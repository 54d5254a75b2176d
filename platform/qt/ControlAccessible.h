// Private to the platform: what assistive technology is told of a dialog's controls where
// Qt's own description falls short: an edit box's text, and a group box as a grouping.
#pragma once

#include <QAccessible>

// The description of an edit box or a group box; null for anything else, which Qt describes.
QAccessibleInterface* DescribeControl(QObject* object);
