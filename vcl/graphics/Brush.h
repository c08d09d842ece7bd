// The brush a canvas fills text backgrounds with: a solid colour.
#pragma once

#include "vcl/Types.h"

struct TBrush {
    TColor Color = clBtnFace;
};
