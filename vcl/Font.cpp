#include "vcl/Font.h"

#include <QFontDatabase>
#include <QStringList>
#include <cstdlib>

namespace {

// The families that stand in for the classic Windows sans fonts on a Linux desktop.
void RegisterSubstitutes() {
    static const bool registered = [] {
        const QStringList sans{"Liberation Sans", "DejaVu Sans"};
        QFont::insertSubstitutions("MS Sans Serif", sans);
        QFont::insertSubstitutions("Microsoft Sans Serif", sans);
        QFont::insertSubstitutions("Arial", sans);
        return true;
    }();
    (void)registered;
}

}  // namespace

QFont TFont::ToQFont() const {
    RegisterSubstitutes();
    QFont font(Name);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(Height == 0 ? 11 : std::abs(Height));
    font.setBold(false);
    font.setItalic(false);
    return font;
}
