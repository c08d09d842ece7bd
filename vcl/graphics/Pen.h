// The pen a canvas draws its lines with: solid, of a colour and a width in pixels.
#pragma once

#include "vcl/Types.h"

struct TPen {
    int Width = 1;
    TColor Color = clBlack;
};
