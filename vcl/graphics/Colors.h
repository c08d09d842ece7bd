// Mapping of the layer's colours onto Qt colours.
#pragma once

#include <QColor>
#include <optional>
#include <string_view>

#include "vcl/Types.h"

namespace vcl {

// The Qt colour of a layer colour; system colours are read from the application's palette.
QColor ToQColor(TColor color);

// The colour named by its identifier ("clBtnFace", ...), or nothing for an unknown name.
std::optional<TColor> ColorFromName(std::string_view name);

}  // namespace vcl
