// Mapping of the layer's colours onto Qt colours.
#pragma once

#include <QColor>
#include <optional>
#include <string_view>

#include "vcl/Types.h"

namespace vcl {

// The Qt colour of a layer colour; system colours are read from the application's palette.
QColor ToQColor(TColor color);

// The Qt colour of a layer colour in the classic light colours, whatever the desktop's theme:
// system colours are read from the standard palette of the Fusion style, which is also the
// palette of a program without a desktop (Qt's offscreen platform).
QColor ToLightQColor(TColor color);

// The colour named by its identifier ("clBtnFace", ...), or nothing for an unknown name.
std::optional<TColor> ColorFromName(std::string_view name);

}  // namespace vcl
