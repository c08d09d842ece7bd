#include "square/check/SquareText.h"

#include <algorithm>
#include <utility>

namespace {

// Tables hold one row and one column more than their square.
constexpr int kMaxCells = kMaxSquareOrder + 1;

TextFault Fault(TextFault::Kind kind, int line = 0, int column = 0, std::string cell = {}) {
    TextFault fault;
    fault.kind = kind;
    fault.line = line;
    fault.column = column;
    fault.cell = std::move(cell);
    return fault;
}

// The place of the first byte that is not part of well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF); nothing when all is UTF-8.
std::optional<TextFault> FirstNonUtf8(std::string_view text, std::size_t start) {
    int line = 1;
    int column = 1;
    for (std::size_t i = start; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        unsigned char low = 0x80;  // the bounds of the second byte
        unsigned char high = 0xBF;
        if (byte >= 0xC2 && byte <= 0xDF) {
            length = 2;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            length = 3;
            low = byte == 0xE0 ? 0xA0 : 0x80;
            high = byte == 0xED ? 0x9F : 0xBF;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            length = 4;
            low = byte == 0xF0 ? 0x90 : 0x80;
            high = byte == 0xF4 ? 0x8F : 0xBF;
        } else if (byte >= 0x80) {
            return Fault(TextFault::Kind::NotUtf8, line, column);
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next =
                i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : std::uint8_t{0};
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
                return Fault(TextFault::Kind::NotUtf8, line, column);
            }
        }
        if (byte == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
        i += length;
    }
    return std::nullopt;
}

// The column, in characters from 1, of a byte of a line of well-formed UTF-8.
int ColumnOf(std::string_view line, std::size_t offset) {
    int column = 1;
    for (std::size_t i = 0; i < offset && i < line.size(); ++i) {
        column += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80 ? 1 : 0;
    }
    return column;
}

bool IsSeparator(char c) {
    return c == '\t' || c == ',' || c == ';';
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// At most 40 bytes of a cell's text, cut before a character's continuation bytes.
std::string Excerpt(std::string_view cell) {
    std::size_t length = std::min<std::size_t>(cell.size(), 40);
    while (length < cell.size() && length > 0 &&
           (static_cast<unsigned char>(cell[length]) & 0xC0) == 0x80) {
        --length;
    }
    return std::string(cell.substr(0, length));
}

// A cell as a 32-bit number: an optional sign and decimal digits.
std::optional<TextFault::Kind> ParseNumber(std::string_view cell, std::int32_t& value) {
    std::size_t i = cell[0] == '+' || cell[0] == '-' ? 1 : 0;
    if (i == cell.size()) {
        return TextFault::Kind::NotInteger;
    }
    const bool negative = cell[0] == '-';
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    bool tooLarge = false;
    for (; i < cell.size(); ++i) {
        if (cell[i] < '0' || cell[i] > '9') {
            return TextFault::Kind::NotInteger;
        }
        magnitude = magnitude * 10 + (cell[i] - '0');
        if (magnitude > limit) {
            tooLarge = true;
            magnitude = limit;  // keeps the product in range while the rest is looked at
        }
    }
    if (tooLarge) {
        return TextFault::Kind::OutOfRange;
    }
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return std::nullopt;
}

// Reads the rows of the text into numbers, with every place the faults found later need.
class RowReader {
public:
    std::optional<TextFault> Read(std::string_view text) {
        int lineNumber = 0;
        int blankLine = 0;  // the first empty line since the last row
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) {
                end = text.size();
            }
            std::string_view line = text.substr(start, end - start);
            start = end + 1;
            ++lineNumber;
            if (line.ends_with('\r')) {
                line.remove_suffix(1);
            }
            if (IsBlank(line)) {
                if (blankLine == 0 && rows_ > 0) {
                    blankLine = lineNumber;
                }
                continue;
            }
            if (blankLine != 0) {
                return Fault(TextFault::Kind::EmptyLine, blankLine, 1);
            }
            if (rows_ == kMaxCells) {
                return Fault(TextFault::Kind::TooManyRows, lineNumber, 1);
            }
            if (std::optional<TextFault> fault = ReadRow(line, lineNumber)) {
                return fault;
            }
        }
        return std::nullopt;
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<std::int32_t> numbers_;
    std::vector<int> rowLines_;   // the line of every row
    int firstRowLastColumn_ = 0;  // the column of the last number of the first row

private:
    std::optional<TextFault> ReadRow(std::string_view line, int lineNumber) {
        const bool separated = line.find_first_of("\t,;") != std::string_view::npos;
        int count = 0;
        std::size_t i = 0;
        std::size_t lastOffset = 0;  // where the last number read starts
        // Columns are counted only for a fault: counting them for every cell would make a
        // long line quadratic.
        auto column = [line](std::size_t offset) { return ColumnOf(line, offset); };
        while (true) {
            std::size_t cellEnd = i;
            if (separated) {
                while (cellEnd < line.size() && !IsSeparator(line[cellEnd])) {
                    ++cellEnd;
                }
            } else {
                i = line.find_first_not_of(' ', i);
                if (i == std::string_view::npos) {
                    break;
                }
                cellEnd = std::min(line.find(' ', i), line.size());
            }
            std::size_t first = i;
            std::size_t last = cellEnd;
            while (first < last && line[first] == ' ') {
                ++first;
            }
            while (last > first && line[last - 1] == ' ') {
                --last;
            }
            const std::string_view cell = line.substr(first, last - first);
            if (cell.empty()) {
                TextFault fault = Fault(TextFault::Kind::EmptyCell, lineNumber, column(first));
                fault.place = count + 1;
                return fault;
            }
            ++count;
            if (count > kMaxCells || (rows_ > 0 && count > columns_)) {
                if (rows_ > 0 && columns_ < kMaxCells) {
                    TextFault fault = Unequal(lineNumber, column(first), -1);
                    fault.place = count;
                    return fault;
                }
                TextFault fault =
                    Fault(TextFault::Kind::TooManyColumns, lineNumber, column(lastOffset));
                fault.place = count - 1;
                return fault;
            }
            std::int32_t value = 0;
            if (const std::optional<TextFault::Kind> kind = ParseNumber(cell, value)) {
                TextFault fault = Fault(*kind, lineNumber, column(first), Excerpt(cell));
                fault.place = count;
                return fault;
            }
            numbers_.push_back(value);
            lastOffset = first;
            i = cellEnd;
            if (i >= line.size()) {
                break;
            }
            if (separated) {
                ++i;  // past the separator; one at the end leaves an empty cell
            }
        }
        if (rows_ == 0) {
            columns_ = count;
            firstRowLastColumn_ = column(lastOffset);
        } else if (count != columns_) {
            return Unequal(lineNumber, column(line.size()), count);
        }
        ++rows_;
        rowLines_.push_back(lineNumber);
        return std::nullopt;
    }

    // A row of count numbers (-1: more than the first row's) at the place of the fault.
    TextFault Unequal(int lineNumber, int column, int count) const {
        TextFault fault = Fault(TextFault::Kind::UnequalRows, lineNumber, column);
        fault.count = count;
        fault.expected = columns_;
        return fault;
    }
};

// A sum of the table as the program writes it: 32-bit, wrapping around.
bool SameSum(std::int32_t written, std::int64_t actual) {
    return written == static_cast<std::int32_t>(
                          static_cast<std::uint32_t>(static_cast<std::uint64_t>(actual)));
}

// The sums of the table's last column, last row and corner against its top left square; the
// text is taken for a table when more than half of them are right, so that a table with a few
// wrong sums is still one, and a square whose last row and column happen to hold a sum or two
// is not.
bool ReadAsTable(const RowReader& rows, SquareText& result) {
    const int m = rows.rows_;
    const int n = m - 1;
    if (n < 2) {
        return false;
    }
    auto at = [&](int r, int c) {
        return rows.numbers_[static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(m) +
                             static_cast<std::size_t>(c - 1)];
    };
    std::vector<WrongTableSum> wrong;
    std::int64_t diagonal = 0;
    for (int i = 1; i <= n; ++i) {
        std::int64_t row = 0;
        std::int64_t column = 0;
        for (int j = 1; j <= n; ++j) {
            row += at(i, j);
            column += at(j, i);
        }
        diagonal += at(i, i);
        if (!SameSum(at(i, m), row)) {
            wrong.push_back({{SquareLine::Kind::Row, i}, at(i, m), row});
        }
        if (!SameSum(at(m, i), column)) {
            wrong.push_back({{SquareLine::Kind::Column, i}, at(m, i), column});
        }
    }
    if (!SameSum(at(m, m), diagonal)) {
        wrong.push_back({{SquareLine::Kind::MainDiagonal, 0}, at(m, m), diagonal});
    }
    if (2 * wrong.size() >= 2 * static_cast<std::size_t>(n) + 1) {
        return false;
    }
    std::sort(wrong.begin(), wrong.end(), [](const WrongTableSum& a, const WrongTableSum& b) {
        return std::pair(a.line.kind, a.line.index) < std::pair(b.line.kind, b.line.index);
    });
    result.table = true;
    result.wrongSums = std::move(wrong);
    result.grid.order = n;
    result.grid.cells.clear();
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            result.grid.cells.push_back(at(r, c));
        }
    }
    return true;
}

SquareText Refused(TextFault fault) {
    SquareText result;
    result.fault = std::move(fault);
    return result;
}

}  // namespace

SquareText ReadSquareText(std::string_view text) {
    if (text.size() > kMaxSquareTextBytes) {
        return Refused(Fault(TextFault::Kind::TooLarge));
    }
    const std::size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    if (std::optional<TextFault> fault = FirstNonUtf8(text, start)) {
        return Refused(*fault);
    }
    RowReader rows;
    if (std::optional<TextFault> fault = rows.Read(text.substr(start))) {
        return Refused(*fault);
    }
    if (rows.rows_ == 0) {
        return Refused(Fault(TextFault::Kind::NoNumbers));
    }
    if (rows.rows_ != rows.columns_) {
        if (rows.columns_ > kMaxSquareOrder) {
            return Refused(Fault(TextFault::Kind::TooManyColumns, rows.rowLines_.front(),
                                 rows.firstRowLastColumn_));
        }
        if (rows.rows_ > kMaxSquareOrder) {
            return Refused(Fault(TextFault::Kind::TooManyRows, rows.rowLines_.back(), 1));
        }
        TextFault fault = Fault(TextFault::Kind::NotSquare);
        fault.count = rows.columns_;
        fault.expected = rows.rows_;
        // Where the missing row would start, or the first row too many.
        fault.line = rows.rows_ < rows.columns_
                         ? rows.rowLines_.back() + 1
                         : rows.rowLines_[static_cast<std::size_t>(rows.columns_)];
        fault.column = 1;
        return Refused(fault);
    }
    SquareText result;
    if (ReadAsTable(rows, result)) {
        return result;
    }
    if (rows.rows_ > kMaxSquareOrder) {
        return Refused(Fault(TextFault::Kind::TooManyRows, rows.rowLines_.back(), 1));
    }
    result.grid.order = rows.rows_;
    result.grid.cells = std::move(rows.numbers_);
    return result;
}

std::string FaultText(const TextFault& fault) {
    using Kind = TextFault::Kind;
    switch (fault.kind) {
        case Kind::TooLarge:
            return "the text is larger than 1 MB";
        case Kind::NotUtf8:
            return "the text is not UTF-8";
        case Kind::NotInteger:
            return "'" + fault.cell + "' is not a whole number";
        case Kind::EmptyCell:
            return "a cell is empty";
        case Kind::OutOfRange:
            return fault.cell + " is beyond 32 bits (-2147483648 to 2147483647)";
        case Kind::EmptyLine:
            return "an empty line between two rows";
        case Kind::UnequalRows:
            return (fault.count < 0
                        ? std::string("this row has more than ")
                        : "this row has " + std::to_string(fault.count) + " numbers, ") +
                   (fault.count < 0 ? std::to_string(fault.expected) + " numbers, the first row's"
                                    : "the first row " + std::to_string(fault.expected));
        case Kind::TooManyColumns:
            return "more than 49 numbers in a row";
        case Kind::TooManyRows:
            return "more than 49 rows";
        case Kind::NotSquare:
            return std::to_string(fault.expected) + " rows of " + std::to_string(fault.count) +
                   " numbers: a square has as many rows as numbers in a row";
        case Kind::NoNumbers:
            return "there are no numbers";
    }
    return {};
}
