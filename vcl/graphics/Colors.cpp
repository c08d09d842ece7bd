#include "vcl/graphics/Colors.h"

#include <QApplication>
#include <QPalette>
#include <array>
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
    return Qt::black;
}

std::optional<TColor> ColorFromName(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, TColor>, 4> names{{
        {"clBlack", clBlack},
        {"clWhite", clWhite},
        {"clBtnFace", clBtnFace},
        {"clWindowText", clWindowText},
    }};
    for (const auto& [colorName, color] : names) {
        if (colorName == name) {
            return color;
        }
    }
    return std::nullopt;
}

}  // namespace vcl
