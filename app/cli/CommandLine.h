// The program's command line: the window with Qt's standard options, --help and --version, and
// squares without the window (--order, --start, --format, --output), the check of a square
// (--check) and worksheets (--worksheet).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/cli/OutputFormat.h"
#include "app/cli/WorksheetLine.h"

// A range of numbers from first to last, both included; one number is a range of one.
struct NumberRange {
    int first = 0;
    int last = 0;
    bool operator==(const NumberRange&) const = default;
};

struct CommandLine {
    enum class Action { Window, Help, Version, Squares, Check, Worksheet, Refuse };
    Action action = Action::Window;
    // For Refuse: the line that says what is wrong (without "zifferon: ").
    std::string error;

    // For Window: the values of Qt's -platform and -display options, which the display check
    // must know.
    std::string platform;
    std::string display;

    // For Squares: every odd order of orders and every start number of starts, in the format
    // given by --format, else by the extension of output, else TSV; output is the file (or the
    // pattern with {n} and {s}), empty for standard output.
    NumberRange orders;
    NumberRange starts{1, 1};
    OutputFormat format = OutputFormat::Tsv;
    std::string output;

    // For Check: the file to check, "-" for standard input.
    std::string checkFile;
    // For Worksheet (app/cli/WorksheetOptions.h).
    WorksheetLine worksheet;
};

// The bounds of the options' numbers.
inline constexpr int kLowestOrder = 3;
inline constexpr int kHighestOrder = 49;
inline constexpr int kLowestStart = 1;
inline constexpr int kHighestStart = 50;

// A whole argument as a decimal number of at most maxDigits digits, no sign; nothing otherwise.
std::optional<std::int64_t> DecimalNumber(std::string_view text, std::size_t maxDigits);

// Whether an --output value means standard output: "-", or /dev/stdout, its usual name.
bool NamesStandardOutput(std::string_view output);

// The file name of the square of order n and start number s: pattern with every "{n}" and
// "{s}" replaced by the numbers.
std::string SquareFileName(const std::string& pattern, int n, int s);

// Reads the arguments. Refuses (with the line to print and exit status 2) an unknown option, a
// stray argument, a value that is missing, malformed or out of bounds, an even order, an empty
// range, a repeated option, a picture range or text range whose --output pattern lacks {n}
// or {s} where they vary, and a pattern that names two of its squares' files alike. "--" ends the
// options. --check FILE (or --check=FILE) stands alone.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// The text of --help.
extern const char* const kUsage;
