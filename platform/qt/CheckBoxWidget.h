// Private to the platform: a check box that answers a click anywhere in its rectangle,
// as a check box control does, not only on its mark and its text.
#pragma once

#include <QCheckBox>

class CCheckBoxWidget : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
};
