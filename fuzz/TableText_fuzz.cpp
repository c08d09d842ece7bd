// The exports' texts of any table, from any cells: the tab-separated text and the CSV file read
// back as exactly the table's numbers, one line per row, and the HTML is well-formed XML whose
// cells hold the same numbers, the sums in bold. The sums themselves are checked against the
// cells, added with 32-bit wrap-around.
#include <fuzzer/FuzzedDataProvider.h>

#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "support/Expect.h"
#include "table/SquareTable.h"
#include "table/TableText.h"

namespace {

std::int32_t Wrapped(std::int64_t sum) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(sum)));
}

void CheckSums(const MagicSquare& square, const SquareTable& table) {
    const int n = square.Rows;
    std::int64_t diagonal = 0;
    for (int i = 1; i <= n; ++i) {
        std::int64_t row = 0, column = 0;
        for (int j = 1; j <= n; ++j) {
            FUZZ_EXPECT(table(i, j) == square.Cells(i, j));
            row += square.Cells(i, j);
            column += square.Cells(j, i);
        }
        FUZZ_EXPECT(table(i, n + 1) == Wrapped(row) && table(n + 1, i) == Wrapped(column));
        diagonal += square.Cells(i, i);
    }
    FUZZ_EXPECT(table(n + 1, n + 1) == Wrapped(diagonal));
}

// Lines ended by "\n", each of the table's numbers in decimal, separated by separator.
void CheckSeparated(const QString& text, QChar separator, const SquareTable& table) {
    QStringList lines = text.split(u'\n');
    FUZZ_EXPECT(lines.size() == table.Size() + 1 && lines.takeLast().isEmpty());
    for (int r = 1; r <= table.Size(); ++r) {
        const QStringList fields = lines[r - 1].split(separator);
        FUZZ_EXPECT(fields.size() == table.Size());
        for (int c = 1; c <= table.Size(); ++c) {
            bool ok = false;
            FUZZ_EXPECT(fields[c - 1].toInt(&ok, 10) == table(r, c) && ok);
            FUZZ_EXPECT(fields[c - 1] == QString::number(table(r, c)));
        }
    }
}

// One <table>: a <tr> per row, a <td> per number, the sums' numbers in <b>.
void CheckHtml(const QString& html, const SquareTable& table) {
    QXmlStreamReader xml(html);
    int rows = 0, cells = 0;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == u"tr") {
            ++rows;
            cells = 0;
        } else if (xml.name() == u"td") {
            ++cells;
            FUZZ_EXPECT(rows >= 1 && rows <= table.Size() && cells <= table.Size());
            const bool sum = rows == table.Size() || cells == table.Size();
            if (sum) {
                FUZZ_EXPECT(xml.readNextStartElement() && xml.name() == u"b");
            }
            FUZZ_EXPECT(xml.readElementText() == QString::number(table(rows, cells)));
        }
    }
    FUZZ_EXPECT(!xml.hasError());
    FUZZ_EXPECT(rows == table.Size() && (rows == 0 || cells == table.Size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    MagicSquare square;
    // Mostly small tables, which take less time, now and then one of any order.
    square.Rows = input.ConsumeIntegralInRange(-1, input.ConsumeBool() ? 9 : CellGrid::Size + 1);
    const bool small = input.ConsumeBool();  // numbers near 0, else any 32-bit ones
    const int filled = std::clamp(square.Rows, 0, CellGrid::Size);
    for (int r = 1; r <= filled; ++r) {
        for (int c = 1; c <= filled; ++c) {
            square.Cells(r, c) = small ? input.ConsumeIntegralInRange(-99, 99)
                                       : input.ConsumeIntegral<std::int32_t>();
        }
    }
    const SquareTable table(square);
    const bool ordered = square.Rows >= 1 && square.Rows <= CellGrid::Size;
    FUZZ_EXPECT(table.Size() == (ordered ? square.Rows + 1 : 0));
    if (ordered) {
        CheckSums(square, table);
    }
    CheckSeparated(QString::fromStdString(TableAsTabText(table)), u'\t', table);
    const std::string csv = TableAsCsv(table);
    CheckSeparated(QString::fromStdString(csv), u',', table);
    FUZZ_EXPECT(QString::fromStdString(csv).toStdString() == csv);
    CheckHtml(QString::fromStdString(TableAsHtml(table)), table);
    return 0;
}
