// Private to the platform: every conversion between our value types and Qt's.
#pragma once

#include "platform/Brush.h"
#include "platform/Messages.h"
#include "platform/Pen.h"
#include "platform/WinTypes.h"
#include "platform/WindowStyle.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>

class CDC;

inline QColor ToQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

inline COLORREF FromQRgb(QRgb rgb)
{
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Our rectangles leave out right and bottom; QRect counts width and height.
inline QRect ToQRect(const CRect& rect)
{
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

inline CRect FromQRect(const QRect& rect)
{
    return CRect(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height());
}

inline QString FromUtf8(const char* text)
{
    return QString::fromUtf8(text ? text : "");
}

// A window's kind and title-bar buttons as the desktop is told of them.
inline Qt::WindowFlags ToQtWindowFlags(const WindowHints& hints)
{
    Qt::WindowFlags flags = hints.kind == WindowKind::Dialog ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint; // only the buttons named here
    if (hints.caption)
        flags |= Qt::WindowTitleHint;
    if (hints.systemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (hints.minimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    if (hints.maximizeBox)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// A font of a face the program names, or the face we draw in its place, `pixelSize` high.
QFont MakeFont(const QString& face, int pixelSize);
// Pixels for tenths of a point, at the 96 pixels per inch that dialog units assume.
int PointsToPixels(int tenthsOfPoint);

// A mouse event's buttons and keys as mouse messages carry them in their flags.
// An accelerator's held keys (FCONTROL, FSHIFT) as Qt's modifiers.
inline Qt::KeyboardModifiers ToQtModifiers(UINT held)
{
    Qt::KeyboardModifiers modifiers;
    if (held & FCONTROL)
        modifiers |= Qt::ControlModifier;
    if (held & FSHIFT)
        modifiers |= Qt::ShiftModifier;
    return modifiers;
}

inline WPARAM ToKeyState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    WPARAM flags = 0;
    flags |= (buttons & Qt::LeftButton) ? MK_LBUTTON : 0;
    flags |= (buttons & Qt::RightButton) ? MK_RBUTTON : 0;
    flags |= (modifiers & Qt::ShiftModifier) ? MK_SHIFT : 0;
    flags |= (modifiers & Qt::ControlModifier) ? MK_CONTROL : 0;
    return flags;
}

// The screen's colour format: every bitmap is made in it.
constexpr QImage::Format kScreenFormat = QImage::Format_RGB32;

// Pens of width 0 and 1 draw single pixels; wider pens are centred on the path with flat ends.
inline QPen ToQPen(const CPen& pen)
{
    QPen result(ToQColor(pen.GetColor()));
    result.setWidth(pen.GetWidth() <= 1 ? 0 : pen.GetWidth());
    result.setCapStyle(Qt::FlatCap);
    result.setJoinStyle(Qt::MiterJoin);
    return result;
}

// Every picture of the icons given, as one icon the desktop picks its sizes from.
QIcon ToQIcon(std::initializer_list<HICON> icons);

// The virtual keys the program names and the Qt keys for them, read both ways; the first
// Qt key of a virtual key is the one it is sent as (Enter on the keypad is Return too).
struct KeyPair {
    int virtualKey;
    Qt::Key qtKey;
};
inline constexpr KeyPair kKeyPairs[] = {
    {VK_BACK, Qt::Key_Backspace}, {VK_TAB, Qt::Key_Tab},     {VK_RETURN, Qt::Key_Return}, {VK_RETURN, Qt::Key_Enter},
    {VK_ESCAPE, Qt::Key_Escape},  {VK_SPACE, Qt::Key_Space}, {VK_F1, Qt::Key_F1},         {VK_LEFT, Qt::Key_Left},
    {VK_UP, Qt::Key_Up},          {VK_RIGHT, Qt::Key_Right}, {VK_DOWN, Qt::Key_Down},
};

// A virtual key as Qt names it; printable characters by their upper-case letter.
inline Qt::Key ToQtKey(int key)
{
    for (const KeyPair& pair : kKeyPairs)
        if (pair.virtualKey == key)
            return pair.qtKey;
    return static_cast<Qt::Key>(QChar(key).toUpper().unicode());
}

// The virtual key of a Qt key, or 0 for one the program does not name. A letter's virtual
// key is its upper-case character, as Qt's is.
inline int FromQtKey(int key)
{
    for (const KeyPair& pair : kKeyPairs)
        if (pair.qtKey == key)
            return pair.virtualKey;
    return key >= Qt::Key_A && key <= Qt::Key_Z ? key : 0;
}
