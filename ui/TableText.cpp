/*
 * Writes the table, sums included, as tab-separated text, CSV or HTML. The first two share
 * Separated and differ only in separator and encoding, while the HTML builds its own rows and
 * marks the sums.
 */
#include "ui/TableText.h"

#include "vcl/IntToStr.h"

namespace {

String Separated(const SquareTable& table, QChar separator) {
    String text;
    // Six characters an entry, separator included, is an estimate; longer numbers only make the
    // string grow.
    text.reserve(table.Size() * table.Size() * 6);
    for (int r = 1; r <= table.Size(); ++r) {
        for (int c = 1; c <= table.Size(); ++c) {
            // The separator goes before each entry but the first, so no row ends in one.
            if (c > 1) {
                text += separator;
            }
            text += IntToStr(table(r, c));
        }
        text += u'\n';
    }
    return text;
}

}  // namespace

String TableAsTabText(const SquareTable& table) {
    return Separated(table, u'\t');
}

QByteArray TableAsCsv(const SquareTable& table) {
    return Separated(table, u',').toUtf8();
}

String TableAsHtml(const SquareTable& table) {
    const int size = table.Size();
    String html = QStringLiteral(
        "<html><head><meta charset=\"utf-8\"/></head><body>\n"
        "<table style=\"border-collapse: collapse\">\n");
    html.reserve(size * size * 60 + 200);
    for (int r = 1; r <= size; ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 1; c <= size; ++c) {
            // The last row and column hold the sums. Each gets its heavy line on the side facing
            // the numbers, and the corner gets both.
            const bool sumRow = r == size;
            const bool sumColumn = c == size;
            html += QStringLiteral(
                "<td style=\"border: 1px solid black; padding: 2px 4px; "
                "text-align: right");
            if (sumRow) {
                html += QStringLiteral("; border-top: 2px solid black");
            }
            if (sumColumn) {
                html += QStringLiteral("; border-left: 2px solid black");
            }
            // This closes the style attribute, so it has to come after the border additions. The
            // condition must stay the same as the one that closes the bold tag below.
            html += sumRow || sumColumn ? QStringLiteral("\"><b>") : QStringLiteral("\">");
            html += IntToStr(table(r, c));
            html += sumRow || sumColumn ? QStringLiteral("</b></td>") : QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n</body></html>\n");
    return html;
}
