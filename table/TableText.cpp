/*
 * Turns a table into text by walking it row by row through its 1-based call operator. The tab and
 * comma forms share one loop and differ only in the separator, while the HTML form has its own
 * loop for the cell styles. An empty table gives an empty string in the first two forms and a
 * table without rows in HTML.
 */
#include "table/TableText.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace {

// Decimal text, with a leading minus sign for a negative number and no grouping.
void AppendNumber(std::string& text, std::int32_t value) {
    // The longest value, -2147483648, takes 11 characters, so the conversion cannot run out of
    // room. It writes no terminating NUL, hence the append up to end.
    char digits[16];
    auto* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

std::string Separated(const SquareTable& table, char separator) {
    std::string text;
    const auto size = static_cast<std::size_t>(table.Size());
    // Only a starting capacity; longer numbers make the string grow.
    text.reserve(size * size * 6);
    for (int r = 1; r <= table.Size(); ++r) {
        for (int c = 1; c <= table.Size(); ++c) {
            // Written before every number but the first, so no line ends in a separator.
            if (c > 1) {
                text += separator;
            }
            AppendNumber(text, table(r, c));
        }
        text += '\n';
    }
    return text;
}

}  // namespace

std::string TableAsTabText(const SquareTable& table) {
    return Separated(table, '\t');
}

std::string TableAsCsv(const SquareTable& table) {
    return Separated(table, ',');
}

std::string TableAsHtml(const SquareTable& table) {
    const int size = table.Size();
    std::string html =
        "<html><head><meta charset=\"utf-8\"/></head><body>\n"
        "<table style=\"border-collapse: collapse\">\n";
    html.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 60 + 200);
    for (int r = 1; r <= size; ++r) {
        html += "<tr>";
        for (int c = 1; c <= size; ++c) {
            const bool sumRow = r == size;
            const bool sumColumn = c == size;
            html +=
                "<td style=\"border: 1px solid black; padding: 2px 4px; "
                "text-align: right";
            // The style attribute is still open here, so the corner cell, in both the last row and
            // the last column, collects both heavy borders before the quote is closed.
            if (sumRow) {
                html += "; border-top: 2px solid black";
            }
            if (sumColumn) {
                html += "; border-left: 2px solid black";
            }
            html += sumRow || sumColumn ? std::string_view("\"><b>") : std::string_view("\">");
            AppendNumber(html, table(r, c));
            html += sumRow || sumColumn ? std::string_view("</b></td>") : std::string_view("</td>");
        }
        html += "</tr>\n";
    }
    html += "</table>\n</body></html>\n";
    return html;
}
