#include "platform/qt/DevicePixels.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>

namespace {

// A rectangle's edges times `factor`, each rounded by `round` (to nearest, or outward).
template <typename Round>
QRect ScaledEdges(const QRect& rect, double factor, Round round)
{
    const int left = static_cast<int>(round.low(rect.left() * factor));
    const int top = static_cast<int>(round.low(rect.top() * factor));
    const int right = static_cast<int>(round.high((rect.left() + rect.width()) * factor));
    const int bottom = static_cast<int>(round.high((rect.top() + rect.height()) * factor));
    return QRect(left, top, right - left, bottom - top);
}

struct ToNearest {
    static double low(double value) { return std::round(value); }
    static double high(double value) { return std::round(value); }
};

struct Outward {
    static double low(double value) { return std::floor(value); }
    static double high(double value) { return std::ceil(value); }
};

QRect ToDeviceRectAt(const QRect& logical, double scale)
{
    return scale == 1.0 ? logical : ScaledEdges(logical, scale, ToNearest());
}

QRect ToLogicalRectAt(const QRect& device, double scale)
{
    return scale == 1.0 ? device : ScaledEdges(device, 1.0 / scale, ToNearest());
}

QRect LogicalCoverAt(const QRect& device, double scale)
{
    return scale == 1.0 ? device : ScaledEdges(device, 1.0 / scale, Outward());
}

QRegion DeviceCoverAt(const QRegion& logical, double scale)
{
    if (scale == 1.0)
        return logical;
    QRegion device;
    for (const QRect& rect : logical)
        device += ScaledEdges(rect, scale, Outward());
    return device;
}

QPoint DevicePixelAtScale(const QPointF& logical, double scale)
{
    if (scale == 1.0)
        return logical.toPoint();
    // A position a rounding error short of a pixel's edge belongs to that pixel.
    constexpr double kSlack = 1.0 / 4096;
    return QPoint(static_cast<int>(std::floor(logical.x() * scale + kSlack)),
                  static_cast<int>(std::floor(logical.y() * scale + kSlack)));
}

QPointF LogicalPointAt(const QPoint& device, double scale)
{
    if (scale == 1.0)
        return QPointF(device);
    return QPointF((device.x() + 0.5) / scale, (device.y() + 0.5) / scale);
}

} // namespace

// The one place the scale is read: the window's own, as Qt's own conversions take it.
double DeviceScaleOf(const QWidget* widget)
{
    return widget != nullptr ? widget->devicePixelRatioF() : 1.0;
}

QRect ToDeviceRect(const QRect& logical, const QWidget* window)
{
    return ToDeviceRectAt(logical, DeviceScaleOf(window));
}

QRect ToLogicalRect(const QRect& device, const QWidget* window)
{
    return ToLogicalRectAt(device, DeviceScaleOf(window));
}

QRect LogicalCover(const QRect& device, const QWidget* window)
{
    return LogicalCoverAt(device, DeviceScaleOf(window));
}

QRegion DeviceCover(const QRegion& logical, const QWidget* window)
{
    return DeviceCoverAt(logical, DeviceScaleOf(window));
}

QPointF LogicalPointOf(const QPoint& device, const QWidget* window)
{
    return LogicalPointAt(device, DeviceScaleOf(window));
}

QPoint PointerDevicePixel(QWidget* window, const QPointF& reported)
{
    const double scale = DeviceScaleOf(window);
    const QPoint fromEvent = DevicePixelAtScale(reported, scale);
    // X11 events carry whole device pixels, which Qt rounds to logical ones: the server
    // still has the pointer's own position, which is used when it agrees with the event's.
    if (scale == 1.0 || window == nullptr || window->windowHandle() == nullptr || QGuiApplication::platformName() != "xcb")
        return fromEvent;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return fromEvent;
    const auto native = static_cast<xcb_window_t>(window->windowHandle()->winId());
    xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(connection, xcb_query_pointer(connection, native), nullptr);
    if (reply == nullptr)
        return fromEvent;
    const QPoint server(reply->win_x, reply->win_y);
    const bool sameScreen = reply->same_screen != 0;
    free(reply);
    // Within a logical pixel of the event: the same pointer, not one that has moved on far.
    const QPointF back(server.x() / scale, server.y() / scale);
    if (sameScreen && std::abs(back.x() - reported.x()) <= 1.0 && std::abs(back.y() - reported.y()) <= 1.0)
        return server;
    return fromEvent;
}
