// A font as forms and canvases describe it: family name, height and colour.
#pragma once

#include <QFont>

#include "vcl/Types.h"

struct TFont {
    String Name = "MS Sans Serif";
    // A negative height is the character height in pixels (without internal leading); a
    // positive one is taken as the same pixel size.
    int Height = -11;
    TColor Color = clWindowText;

    // The Qt font: the named family at the pixel size, falling back to a metric-compatible
    // sans (Liberation Sans, then DejaVu Sans) where the family is not installed.
    QFont ToQFont() const;

    friend bool operator==(const TFont&, const TFont&) = default;
};
