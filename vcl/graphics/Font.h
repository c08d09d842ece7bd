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

    // The Qt font: the named family at the pixel size. Where the family is not installed, the
    // classic Windows sans fonts are asked for as Liberation Sans, which has the same widths, and
    // failing that as DejaVu Sans, which is wider but always at hand; where it is, as itself.
    QFont ToQFont() const;

    friend bool operator==(const TFont&, const TFont&) = default;
};
