/*
 * Translates the layer's colours into Qt colours, through the application's current palette or a
 * fixed light one, and colour names into colours.
 */
#include "vcl/graphics/Colors.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <array>
#include <memory>
#include <utility>

namespace vcl {

QColor ToQColor(TColor color) {
    switch (color) {
        case clBlack:
            return Qt::black;
        case clWhite:
            return Qt::white;
        case clBtnFace:
            return QApplication::palette().color(QPalette::Active, QPalette::Window);
        case clWindowText:
            return QApplication::palette().color(QPalette::Active, QPalette::WindowText);
    }
    // Any value outside the four cases comes out black.
    return Qt::black;
}

QColor ToLightQColor(TColor color) {
    // Built at the first call and kept from then on, so the style is created only once. If Qt
    // offers no Fusion style, a default QPalette stands in.
    static const QPalette light = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        return fusion != nullptr ? fusion->standardPalette() : QPalette();
    }();
    switch (color) {
        case clBtnFace:
            return light.color(QPalette::Active, QPalette::Window);
        case clWindowText:
            return light.color(QPalette::Active, QPalette::WindowText);
        // Black and white depend on no palette, so ToQColor answers for them.
        default:
            return ToQColor(color);
    }
}

std::optional<TColor> ColorFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, TColor>, 4> names{{
        {"clBlack", clBlack},
        {"clWhite", clWhite},
        {"clBtnFace", clBtnFace},
        {"clWindowText", clWindowText},
    }};
    for (const auto& [colorName, color] : names) {
        // The match is exact, case included: "clblack" gives nothing.
        if (colorName == name) {
            return color;
        }
    }
    return std::nullopt;
}

}  // namespace vcl
