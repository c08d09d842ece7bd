// The formats the command line writes a square in: the window's three texts and its three
// kinds of picture file.
#pragma once

#include <optional>
#include <string_view>

enum class OutputFormat { Tsv, Csv, Html, Png, Svg, Pdf };

// The picture formats, which the window's module makes; the others are plain text.
constexpr bool IsPicture(OutputFormat format) {
    return format == OutputFormat::Png || format == OutputFormat::Svg ||
           format == OutputFormat::Pdf;
}

// The format's name as --format takes it: "tsv", "csv", "html", "png", "svg", "pdf".
std::string_view FormatName(OutputFormat format);
// The format a --format value names, in any case; nothing for an unknown name.
std::optional<OutputFormat> FormatNamed(std::string_view name);
// The format a file name's extension names (".html" and ".htm" both HTML, any case); nothing
// for a name without a known extension.
std::optional<OutputFormat> FormatOfFileName(std::string_view fileName);
