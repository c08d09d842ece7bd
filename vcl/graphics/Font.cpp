#include "vcl/graphics/Font.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <cstdlib>

namespace {

const QStringList& ClassicSansSubstitutes() {
    static const QStringList sans{"Liberation Sans", "DejaVu Sans"};
    return sans;
}

bool IsClassicSans(const QString& name) {
    return name == "MS Sans Serif" || name == "Microsoft Sans Serif" || name == "Arial";
}

// The families that stand in for the classic Windows sans fonts on a Linux desktop, for any
// QFont made from their names elsewhere.
void RegisterSubstitutes() {
    static const bool registered = [] {
        for (const char* classic : {"MS Sans Serif", "Microsoft Sans Serif", "Arial"}) {
            QFont::insertSubstitutions(classic, ClassicSansSubstitutes());
        }
        return true;
    }();
    (void)registered;
}

// The family to ask Qt for: a classic sans name itself where that family is installed, else
// the first of its substitutes that is, else the name. Qt's matching of a family it cannot find
// ends in a fontconfig fallback search, which costs start-up more than the rest of the window's
// font matching; asking for an installed family skips it and finds the same font. Looked up
// once per name, from the installed families' names.
QString FamilyToAskFor(const QString& name) {
    if (!IsClassicSans(name)) {
        return name;
    }
    static QHash<QString, QString> resolved;
    const auto found = resolved.constFind(name);
    if (found != resolved.constEnd()) {
        return *found;
    }
    const QStringList installed = QFontDatabase::families();
    QString family = name;
    if (!installed.contains(name, Qt::CaseInsensitive)) {
        for (const QString& substitute : ClassicSansSubstitutes()) {
            if (installed.contains(substitute, Qt::CaseInsensitive)) {
                family = substitute;
                break;
            }
        }
    }
    resolved.insert(name, family);
    return family;
}

}  // namespace

QFont TFont::ToQFont() const {
    RegisterSubstitutes();
    QFont font(FamilyToAskFor(Name));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(Height == 0 ? 11 : std::abs(Height));
    font.setBold(false);
    font.setItalic(false);
    return font;
}
