// Private to the platform: a dialog's own client area in the screen's pixels. Qt lays out
// controls in logical pixels, device pixels = logical x scale; the window's client
// rectangle, its mouse positions, invalidation and paint surface are handed to the program
// in device pixels, so what it draws there is copied 1:1. At scale 1 every conversion is
// the identity.
#pragma once

#include <QPoint>
#include <QRect>
#include <QRegion>

class QWidget;

// Each conversion takes the widget whose window's pixels it is for, as Qt's own do.
// Device pixels per logical pixel of the widget's window; 1 without a widget.
double DeviceScaleOf(const QWidget* widget);
// A logical rectangle in device pixels, each edge rounded as Qt places widgets.
QRect ToDeviceRect(const QRect& logical, const QWidget* window);
// A device rectangle in logical pixels, each edge rounded: where a control is placed.
QRect ToLogicalRect(const QRect& device, const QWidget* window);
// The logical rectangle whose device pixels cover `device`: its edges rounded outward.
QRect LogicalCover(const QRect& device, const QWidget* window);
// Every device pixel of a logical region: its rectangles with their edges rounded outward.
QRegion DeviceCover(const QRegion& logical, const QWidget* window);
// A logical position inside a device pixel.
QPointF LogicalPointOf(const QPoint& device, const QWidget* window);
// The pointer's device pixel in the widget's window as the window system has it, where
// Qt's mouse events have it only rounded to logical pixels (X11); `reported` (a logical
// position of the event) is used where the window system gives no more.
QPoint PointerDevicePixel(QWidget* window, const QPointF& reported);
