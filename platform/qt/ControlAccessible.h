// Private to the platform: what assistive technology is told of a dialog's controls. Each
// names the group box around it as its parent, as the reader meets it; Qt's own
// descriptions name the dialog.
#pragma once

#include <QAccessibleWidget>

// A dialog's control, inside the group box around it.
class CControlAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessibleInterface* parent() const override;
};

// The description of an edit box, or of a dialog's group box, button, check box or static
// control; null for anything else, which Qt describes.
QAccessibleInterface* DescribeControl(QObject* object);
