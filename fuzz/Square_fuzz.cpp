// The square and the fields it is built from. A square built from any order and start number is
// magic, holds each of its numbers once and leaves the cells outside its region alone, or, when
// it cannot be built, leaves everything as it was. A spin edit with any bounds reads any text as
// the nearer bound of the number it holds, or as its minimum when it holds none, steps from
// there, and replaces an integer beyond new bounds by the nearer one.
#include <fuzzer/FuzzedDataProvider.h>

#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "square/MagicSquare.h"
#include "support/Expect.h"
#include "support/OffscreenQt.h"
#include "vcl/controls/SpinEdit.h"

namespace {

void CheckSquare(std::int32_t rows, std::int32_t start, std::uint32_t fill) {
    MagicSquare square;
    for (int r = 1; r <= CellGrid::Size; ++r) {
        for (int c = 1; c <= CellGrid::Size; ++c) {
            square.Cells(r, c) =
                static_cast<std::int32_t>(fill * static_cast<std::uint32_t>(r * c));
        }
    }
    square.Rows = rows;
    square.StartNumber = start;
    const MagicSquare before = square;
    square.BuildSquare();
    const bool odd = rows % 2 != 0;
    const std::int64_t n = rows;
    if (!odd || rows < 1 || rows > CellGrid::Size || start + n * n - 1 > INT32_MAX) {
        FUZZ_EXPECT(square.Rows == before.Rows && square.StartNumber == before.StartNumber);
        FUZZ_EXPECT(square.Cells == before.Cells);
        return;
    }
    const std::int64_t magic = n * start + n * (n * n - 1) / 2;
    std::vector<bool> seen(static_cast<std::size_t>(n * n), false);
    std::int64_t diagonal = 0, antiDiagonal = 0;
    for (int i = 1; i <= rows; ++i) {
        std::int64_t row = 0, column = 0;
        for (int j = 1; j <= rows; ++j) {
            const std::int64_t offset = std::int64_t{square.Cells(i, j)} - start;
            FUZZ_EXPECT(offset >= 0 && offset < n * n && !seen[offset]);
            seen[offset] = true;
            row += square.Cells(i, j);
            column += square.Cells(j, i);
        }
        FUZZ_EXPECT(row == magic && column == magic);
        diagonal += square.Cells(i, i);
        antiDiagonal += square.Cells(i, rows + 1 - i);
    }
    FUZZ_EXPECT(diagonal == magic && antiDiagonal == magic);
    for (int r = 1; r <= CellGrid::Size; ++r) {
        for (int c = 1; c <= CellGrid::Size; ++c) {
            FUZZ_EXPECT((r <= rows && c <= rows) || square.Cells(r, c) == before.Cells(r, c));
        }
    }
}

// The number a text holds, read independently of the spin edit: white space around an optional
// sign and ASCII digits. Magnitudes beyond any int read as 2^40, which compares as they do.
std::optional<std::int64_t> NumberIn(const QString& text) {
    static const QRegularExpression integer(
        QRegularExpression::anchoredPattern(QStringLiteral("([+-]?)0*([0-9]+)")));
    const QRegularExpressionMatch match = integer.match(text.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QString digits = match.captured(2);
    const std::int64_t magnitude = digits.size() > 12 ? std::int64_t{1} << 40 : digits.toLongLong();
    return match.captured(1) == "-" ? -magnitude : magnitude;
}

TSpinEdit* edit = nullptr;

void CheckSpinEdit(FuzzedDataProvider& input) {
    const int least = input.ConsumeIntegral<int>();
    const int most = std::max(least, input.ConsumeIntegral<int>());
    const int increment = input.ConsumeIntegral<int>();
    const int steps = input.ConsumeIntegralInRange(-12, 12);
    const QString text = QString::fromUtf8(input.ConsumeRemainingBytesAsString());

    edit->SetMinValue(INT_MIN);
    edit->SetMaxValue(most);
    edit->SetMinValue(least);
    FUZZ_EXPECT(edit->MinValue() == least && edit->MaxValue() == most);
    QLineEdit* line = edit->findChild<QLineEdit*>();
    line->setText(text);
    FUZZ_EXPECT(edit->Text() == text);  // however long, never cut short
    const std::optional<std::int64_t> number = NumberIn(text);
    const int value =
        number ? static_cast<int>(std::clamp<std::int64_t>(*number, least, most)) : least;
    FUZZ_EXPECT(edit->Value() == value);

    // Setting a bound again replaces an integer beyond the bounds, and nothing else.
    edit->SetMaxValue(most);
    const bool beyond = number && (*number < least || *number > most);
    FUZZ_EXPECT(edit->Text() == (beyond ? QString::number(value) : text));
    FUZZ_EXPECT(edit->Value() == value);

    const int before = edit->Increment();
    edit->SetIncrement(increment);
    const std::int64_t step = increment >= 1 ? increment : before;
    FUZZ_EXPECT(edit->Increment() == step);
    edit->stepBy(steps);
    const auto stepped =
        static_cast<int>(std::clamp<std::int64_t>(value + step * steps, least, most));
    FUZZ_EXPECT(edit->Value() == stepped && edit->Text() == QString::number(stepped));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartOffscreenQt();
    edit = new TSpinEdit;  // one for all inputs, as a window's field lives through many
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // Mostly orders the square takes, now and then any at all.
    const std::int32_t rows = input.ConsumeBool() ? input.ConsumeIntegralInRange(-2, 51)
                                                  : input.ConsumeIntegral<std::int32_t>();
    const std::int32_t start = input.ConsumeBool() ? input.ConsumeIntegralInRange(-100, 100)
                                                   : input.ConsumeIntegral<std::int32_t>();
    CheckSquare(rows, start, input.ConsumeIntegral<std::uint32_t>());
    CheckSpinEdit(input);
    return 0;
}
