// Private to the platform: what stands behind the pictures, a bitmap object and an icon.
#pragma once

#include "platform/Bitmap.h"
#include "platform/DC.h"

#include <QImage>
#include <QList>

struct CBitmap::Impl {
    QImage image;                 // read through Picture() while a surface holds it
    CDC* selectedInto = nullptr;
    // The pixels, with what the surface holding the bitmap has held back written first.
    QImage& Picture();
};

// An icon resource: its pictures at every size it was drawn in, largest first.
struct HICON__ {
    QList<QImage> images;
};
