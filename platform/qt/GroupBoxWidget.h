// Private to the platform: a group box as the control draws one: an etched frame whose
// top line runs through the middle of the caption, and the caption on the window's
// ground over that line.
#pragma once

#include <QWidget>

class CGroupBoxWidget : public QWidget {
public:
    CGroupBoxWidget(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
};
