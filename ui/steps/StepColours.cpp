#include "ui/steps/StepColours.h"

#include <algorithm>
#include <cmath>

namespace {

double Channel(double value) {
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    return 0.2126 * Channel(colour.redF()) + 0.7152 * Channel(colour.greenF()) +
           0.0722 * Channel(colour.blueF());
}

// The fill with the text colour that reads better on it: the preferred one when it reaches
// 4.5 : 1, otherwise black or white, whichever contrasts more (one of them always does).
CellColours On(const QColor& fill, const QColor& preferredText) {
    if (ContrastRatio(fill, preferredText) >= 4.5) {
        return {fill, preferredText};
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return {fill, ContrastRatio(fill, black) >= ContrastRatio(fill, white) ? black : white};
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

StepColours ColoursFor(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const bool dark = Luminance(base) < 0.2;
    StepColours colours;
    colours.plain = On(base, text);
    colours.sum = On(palette.color(QPalette::AlternateBase), text);
    colours.grid = palette.color(QPalette::WindowText);
    if (dark) {
        colours.current = On(QColor(0x7a, 0x5c, 0x00), text);
        colours.taken = On(QColor(0x7a, 0x1f, 0x1f), text);
        colours.currentFrame = QColor(0xff, 0xd5, 0x4f);
        colours.takenFrame = QColor(0xff, 0x8a, 0x80);
        // Blue, green, purple, teal: neighbouring runs, and every run and a mark or a plain
        // cell, differ by at least 40 in one of red, green and blue, as a projector shows them.
        colours.runs = {On(QColor(0x1f, 0x4f, 0x8f), text), On(QColor(0x2e, 0x6b, 0x2a), text),
                        On(QColor(0x6a, 0x2d, 0x75), text), On(QColor(0x00, 0x60, 0x5c), text)};
    } else {
        colours.current = On(QColor(0xff, 0xe0, 0x33), text);
        colours.taken = On(QColor(0xff, 0xb8, 0xb8), text);
        colours.currentFrame = QColor(0x00, 0x3c, 0x8f);
        colours.takenFrame = QColor(0xb0, 0x00, 0x20);
        // Blue, green, pink, grey, as far apart as the dark ones.
        colours.runs = {On(QColor(0x9e, 0xcb, 0xff), text), On(QColor(0xa8, 0xe6, 0xa1), text),
                        On(QColor(0xe8, 0xb4, 0xf0), text), On(QColor(0xc8, 0xc8, 0xc8), text)};
    }
    return colours;
}
