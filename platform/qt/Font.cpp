// Fonts on QFont.
#include "platform/Font.h"

#include "platform/qt/FontImpl.h"
#include "platform/qt/QtConvert.h"

QFont MakeFont(const QString& face, int pixelSize)
{
    // The program names Windows faces; Debian ships DejaVu, whose condensed cut keeps
    // the panel's texts within their dialog-unit widths.
    QFont font(face);
    if (face == "MS Sans Serif" || face == "MS Shell Dlg") {
        font.setFamily("DejaVu Sans");
        font.setStretch(QFont::SemiCondensed);
    } else if (face == "Tahoma") {
        font.setFamily("DejaVu Sans");
    }
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, pixelSize));
    return font;
}

int PointsToPixels(int tenthsOfPoint)
{
    return 96 * tenthsOfPoint / 720;
}

CFont::CFont() : m_pImpl(std::make_unique<Impl>()) {}
CFont::~CFont() = default;

BOOL CFont::CreatePointFont(int tenths, const char* face, CDC* /*dc*/)
{
    m_pImpl->font = MakeFont(FromUtf8(face), PointsToPixels(tenths));
    m_pImpl->created = true;
    return TRUE;
}

BOOL CFont::DeleteObject()
{
    const BOOL had = m_pImpl->created ? TRUE : FALSE;
    m_pImpl->created = false;
    return had;
}

bool CFont::IsCreated() const { return m_pImpl->created; }
