// Private to the platform: what stands behind a font object.
#pragma once

#include "platform/Font.h"

#include <QFont>

struct CFont::Impl {
    QFont font;
    bool created = false;
};
