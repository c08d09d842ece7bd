/*
 * Maps between formats and their names through one table, kFormats. FormatOfFileName cuts the
 * extension off a path and hands it to FormatNamed, so an extension and a name given directly
 * follow the same rules, including the lower-casing and the second spelling of HTML.
 */
#include "app/cli/OutputFormat.h"

#include <array>
#include <cctype>
#include <string>

namespace {

struct Named {
    OutputFormat format;
    std::string_view name;
};
constexpr std::array<Named, 6> kFormats = {{{OutputFormat::Tsv, "tsv"},
                                            {OutputFormat::Csv, "csv"},
                                            {OutputFormat::Html, "html"},
                                            {OutputFormat::Png, "png"},
                                            {OutputFormat::Svg, "svg"},
                                            {OutputFormat::Pdf, "pdf"}}};

}  // namespace

std::string_view FormatName(OutputFormat format) {
    for (const Named& named : kFormats) {
        if (named.format == format) {
            return named.name;
        }
    }
    return {};
}

std::optional<OutputFormat> FormatNamed(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Kept out of kFormats, where a format has one name, the one FormatName gives back: html, not
    // htm.
    if (lower == "htm") {
        return OutputFormat::Html;
    }
    for (const Named& named : kFormats) {
        if (named.name == lower) {
            return named.format;
        }
    }
    return std::nullopt;
}

std::optional<OutputFormat> FormatOfFileName(std::string_view fileName) {
    const std::size_t slash = fileName.rfind('/');
    const std::string_view base =
        slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    const std::size_t dot = base.rfind('.');
    // The dot is looked for after the last slash, so "a.png/b" has no extension. A dot at the
    // start belongs to the name itself: ".png" yields nothing, while "a.b.PNG" yields Png.
    if (dot == std::string_view::npos || dot == 0) {
        return std::nullopt;
    }
    return FormatNamed(base.substr(dot + 1));
}
