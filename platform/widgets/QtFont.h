#pragma once
// Our font and colour values as Qt's, for the code that draws.

#include "platform/widgets/Color.h"
#include "platform/widgets/Font.h"

#include <QColor>
#include <QFont>

// The Qt font of these settings (family substituted, pixel size |Height|). Cached per
// settings: it is asked for every run painted.
QFont ToQFont(const TFont& font);
QColor ToQColor(TColor color);
