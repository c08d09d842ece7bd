/*
 * Turns the arguments into a CommandLine value for the window, for squares, for a check or for a
 * worksheet. ParseCommandLine first looks through all arguments for help and version, then lets
 * the worksheet, check and square readers claim the line in that order, and treats what is left as
 * Qt options for the window. Each reader takes the whole line, so options of different kinds can't
 * be mixed. SquareOptions collects its values first and judges them together in Finish, since
 * whether an output name is acceptable depends on the ranges and the format. A refusal is returned
 * as an action with its text; nothing is printed here.
 */
#include "app/cli/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/cli/WorksheetOptions.h"

namespace {

// Qt's standard options (QGuiApplication, QApplication and the X11 plugin), by whether a value
// follows. Qt takes them out of the arguments itself; here they only have to be recognised.
constexpr std::array<std::string_view, 15> kWithValue = {"platform",        "platformpluginpath",
                                                         "platformtheme",   "plugin",
                                                         "qwindowgeometry", "geometry",
                                                         "qwindowtitle",    "title",
                                                         "qwindowicon",     "icon",
                                                         "display",         "name",
                                                         "session",         "style",
                                                         "stylesheet"};
// These are accepted only without a value; with "=..." attached the name is found in neither table
// and the argument is refused.
constexpr std::array<std::string_view, 6> kFlags = {"reverse", "widgetcount", "nograb",
                                                    "dograb",  "sync",        "testability"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A whole argument as a number of up to 9 digits, which an int always holds.
std::optional<int> Number(std::string_view text) {
    const std::optional<std::int64_t> value = DecimalNumber(text, 9);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

// One of the numbers of --order or --start, with what they must be.
struct Bounds {
    const char* option;
    int lowest;
    int highest;
    bool odd;
    // "an odd number from 3 to 49"
    std::string What() const {
        return std::string(odd ? "an odd number" : "a number") + " from " + std::to_string(lowest) +
               " to " + std::to_string(highest);
    }
    bool Holds(int value) const {
        // Order 4 lies between the bounds but leaves the remainder 0 and is refused. For a
        // negative odd value % gives -1, so the odd test relies on a lowest bound that isn't
        // negative.
        return value >= lowest && value <= highest && (!odd || value % 2 == 1);
    }
};
constexpr Bounds kOrder{"--order", kLowestOrder, kHighestOrder, true};
constexpr Bounds kStart{"--start", kLowestStart, kHighestStart, false};

// A value of --order or --start: one number, or a range "A..B" of them; nothing, with the
// line that says why, when it is not one.
std::optional<NumberRange> Range(const Bounds& bounds, std::string_view text, std::string& error) {
    const std::size_t dots = text.find("..");
    if (dots == std::string_view::npos) {
        const std::optional<int> value = Number(text);
        if (!value || !bounds.Holds(*value)) {
            // A number as it is, anything else quoted, so that an empty value shows.
            error = std::string(bounds.option) + " must be " + bounds.What() + ", got " +
                    (value ? std::string(text) : "'" + std::string(text) + "'");
            return std::nullopt;
        }
        return NumberRange{*value, *value};
    }
    // "3..7" has its dots at 1, so the ends are substr(0, 1) = "3" and substr(3) = "7". An end
    // left out, as in "3..", is an empty text, which Number refuses; "3...7" fails on ".7".
    const std::optional<int> first = Number(text.substr(0, dots));
    const std::optional<int> last = Number(text.substr(dots + 2));
    if (!first || !last || !bounds.Holds(*first) || !bounds.Holds(*last)) {
        error = std::string(bounds.option) + " must be a range A..B of " +
                (bounds.odd ? "odd numbers" : "numbers") + " from " +
                std::to_string(bounds.lowest) + " to " + std::to_string(bounds.highest) +
                ", got '" + std::string(text) + "'";
        return std::nullopt;
    }
    // "5..5" is allowed and counts as a single number. Later loops rely on first not being above
    // last.
    if (*first > *last) {
        error = std::string(bounds.option) + " range '" + std::string(text) +
                "' is empty: its first number is above its last";
        return std::nullopt;
    }
    return NumberRange{*first, *last};
}

// The search goes on behind the inserted text, so a replacement that contains what it replaces
// isn't replaced again. what must not be empty: an empty text is found everywhere and the loop
// would not end.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

// A path with its empty and "." parts left out and each "name/.." taken away, so that two
// spellings of one file compare equal: "d/5/../q-1.tsv" is "d/q-1.tsv".
std::string SpelledPlainly(const std::string& path) {
    // Works on the spelling alone: the file system isn't asked, links aren't followed, and a
    // relative path never equals an absolute one. In "d/5/../q-1.tsv" the parts grow to d, 5, then
    // ".." takes the 5 away and q-1.tsv follows.
    std::vector<std::string> parts;
    std::size_t from = 0;
    // The last part sets from to path.size() + 1, which ends the loop. At exactly path.size(),
    // after a closing slash or for an empty path, substr still works and gives an empty part,
    // which is dropped.
    while (from <= path.size()) {
        std::size_t to = path.find('/', from);
        to = to == std::string::npos ? path.size() : to;
        const std::string part = path.substr(from, to - from);
        // A ".." with no name before it is kept, so "../../a" stays as it is.
        if (part == ".." && !parts.empty() && parts.back() != "..") {
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        from = to + 1;
    }
    std::string plain = path.starts_with('/') ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        plain += (i > 0 ? "/" : "") + parts[i];
    }
    return plain;
}

bool Varies(const NumberRange& range) {
    return range.first != range.last;
}

// The options of squares without the window, in the order of their values in SquareOptions.
constexpr std::array<std::string_view, 4> kSquareOptions = {"--order", "--start", "--format",
                                                            "--output"};

// Which of kSquareOptions an argument is ("--order" or "--order=..."); nothing for another.
std::optional<std::size_t> SquareOption(std::string_view argument) {
    for (std::size_t i = 0; i < kSquareOptions.size(); ++i) {
        const std::string_view name = kSquareOptions[i];
        // The character behind the name must be "=", or "--orders" would pass for "--order"; the
        // size is compared first so that the index is valid.
        if (argument == name || (argument.starts_with(name) && argument.size() > name.size() &&
                                 argument[name.size()] == '=')) {
            return i;
        }
    }
    return std::nullopt;
}

// Reads the options of squares without the window.
class SquareOptions {
public:
    // Stores each value under its option's index and leaves the judging to Finish, so the options
    // may come in any order. given_ and values_ are never reset, so an object is good for one
    // command line.
    CommandLine Read(int argc, const char* const* argv) {
        for (int i = 1; i < argc; ++i) {
            const std::string_view argument = argv[i];
            if (argument == "--") {
                // "--" ends the options, and as there are no positional arguments, it may only be
                // the last one.
                if (i + 1 < argc) {
                    return Refuse("unexpected argument '" + std::string(argv[i + 1]) +
                                  "' (see zifferon --help)");
                }
                break;
            }
            const std::optional<std::size_t> option = SquareOption(argument);
            if (!option) {
                return Refuse(std::string(argument.size() > 1 && argument[0] == '-'
                                              ? "unknown argument '"
                                              : "unexpected argument '") +
                              std::string(argument) + "' (see zifferon --help)");
            }
            const std::string_view name = kSquareOptions[*option];
            std::string_view value;
            // SquareOption matched, so a longer argument has "=" behind the name: "--order=5" is
            // cut after 8 characters and leaves "5". "--order=" gives an empty value, which Finish
            // refuses.
            if (argument.size() > name.size()) {
                value = argument.substr(name.size() + 1);
            } else if (i + 1 == argc) {
                return Refuse(std::string(name) + " needs a value (see zifferon --help)");
            } else {
                value = argv[++i];
            }
            // Refused even when both values agree, rather than letting the later one win.
            if (given_[*option]) {
                return Refuse(std::string(name) + " is given twice");
            }
            given_[*option] = true;
            values_[*option] = value;
        }
        return Finish();
    }

private:
    // These index given_ and values_, which Read fills by position in kSquareOptions, so both
    // lists must keep the same order.
    enum { kOrderValue, kStartValue, kFormatValue, kOutputValue };

    // Takes the message as it is: a caller that wants the hint at --help writes it into the text,
    // unlike the refuse in ParseCommandLine, which appends it.
    CommandLine Refuse(std::string error) {
        line_.action = CommandLine::Action::Refuse;
        line_.error = std::move(error);
        return line_;
    }

    CommandLine Finish() {
        if (!given_[kOrderValue]) {
            return Refuse("--start, --format and --output need --order (see zifferon --help)");
        }
        std::string error;
        const std::optional<NumberRange> orders = Range(kOrder, values_[kOrderValue], error);
        if (!orders) {
            return Refuse(error);
        }
        std::optional<NumberRange> starts = NumberRange{kLowestStart, kLowestStart};
        // Without --start the assignment isn't reached and the lowest start number stays. When
        // Range fails, starts becomes empty and error holds the reason.
        if (given_[kStartValue] && !(starts = Range(kStart, values_[kStartValue], error))) {
            return Refuse(error);
        }
        line_.orders = *orders;
        line_.starts = *starts;
        // given_ tells "--output=" from no --output at all; both have an empty value, but the
        // second is allowed and means standard output.
        if (given_[kOutputValue] && values_[kOutputValue].empty()) {
            return Refuse("--output must name a file, or - for standard output, got ''");
        }
        // Standard output is an empty name from here on, however it was asked for.
        line_.output = NamesStandardOutput(values_[kOutputValue]) ? "" : values_[kOutputValue];
        if (given_[kFormatValue]) {
            const std::optional<OutputFormat> format = FormatNamed(values_[kFormatValue]);
            if (!format) {
                return Refuse("--format must be one of tsv, csv, html, png, svg, pdf, got '" +
                              values_[kFormatValue] + "'");
            }
            line_.format = *format;
        } else {
            // Without --format the ending of the file name decides, and TSV is used when it gives
            // no format.
            line_.format = FormatOfFileName(line_.output).value_or(OutputFormat::Tsv);
        }
        // Many squares go into a file each, named by a pattern, or, as text, one after the other
        // into one file or standard output.
        const bool n = line_.output.find("{n}") != std::string::npos;
        const bool s = line_.output.find("{s}") != std::string::npos;
        const bool picture = IsPicture(line_.format);
        // Each range that varies needs its own placeholder as soon as files are named by a pattern
        // or pictures are made. Orders 3..5 from one start number may go to "q-{n}.tsv", but with
        // starts 1..2 that name is refused, since {s} is missing. Text for a name without
        // placeholders passes with both ranges.
        if ((picture || n || s) && ((Varies(line_.orders) && !n) || (Varies(line_.starts) && !s))) {
            return Refuse(std::string(picture ? "many pictures need an --output pattern with"
                                              : "an --output pattern needs") +
                          " {n} for a range of orders and {s} for a range of start numbers, "
                          "such as quadrat-{n}-{s}." +
                          std::string(FormatName(line_.format)));
        }
        // Having the placeholders isn't enough, as the names may still coincide. Without one there
        // is a single destination, so there is nothing to compare.
        if (n || s) {
            if (std::string clash = SameFileNames(); !clash.empty()) {
                return Refuse(clash);
            }
        }
        line_.action = CommandLine::Action::Squares;
        return line_;
    }

    // The line that says which two squares the --output pattern gives one file, if any: one
    // square would replace the other.
    std::string SameFileNames() const {
        // Maps each plainly spelled name to the order and start number that gave it first. With
        // "d/{n}/../q-{s}.tsv", orders 3 and 5 from 1 both come out as "d/q-1.tsv" and are
        // reported.
        std::map<std::string, std::pair<int, int>> named;
        // Range let only odd ends through, so steps of 2 visit the odd orders and meet the last
        // one exactly.
        for (int n = line_.orders.first; n <= line_.orders.last; n += 2) {
            for (int s = line_.starts.first; s <= line_.starts.last; ++s) {
                const std::string name = SquareFileName(line_.output, n, s);
                // try_emplace leaves an existing entry alone, so on a clash earlier still holds
                // the first square, which the message needs.
                const auto [earlier, isNew] = named.try_emplace(SpelledPlainly(name), n, s);
                if (!isNew) {
                    return "--output pattern '" + line_.output + "' gives order " +
                           std::to_string(earlier->second.first) + " from " +
                           std::to_string(earlier->second.second) + " and order " +
                           std::to_string(n) + " from " + std::to_string(s) + " the same file '" +
                           name + "'";
                }
            }
        }
        return "";
    }

    CommandLine line_;
    std::array<bool, kSquareOptions.size()> given_{};
    std::array<std::string, kSquareOptions.size()> values_;
};

// True when the command line asks for squares without the window: a square option comes
// before any "--".
bool AsksForSquares(int argc, const char* const* argv) {
    // Values aren't told from options here: in "-title --order" the second argument counts as a
    // square option, and SquareOptions then refuses "-title".
    for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
        if (SquareOption(argv[i])) {
            return true;
        }
    }
    return false;
}

// True when an argument before any "--" is --check.
bool AsksForCheck(int argc, const char* const* argv) {
    // The name must be whole or followed by "=", so "--checks" isn't taken for it.
    for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
        if (std::string_view(argv[i]) == "--check" ||
            std::string_view(argv[i]).starts_with("--check=")) {
            return true;
        }
    }
    return false;
}

// --check FILE or --check=FILE, and nothing else.
CommandLine ReadCheck(int argc, const char* const* argv) {
    CommandLine line;
    // argv[1] exists, because this is called only after AsksForCheck has found an argument.
    // --check itself may stand further back; then the first argument is another one and the line
    // is refused below.
    const std::string_view first = argv[1];
    // The argc of a correct line, program name included: 3 for "--check FILE", 2 for
    // "--check=FILE".
    const int used = first == "--check" ? 3 : 2;
    if (first == "--check" && argc == 2) {
        line.action = CommandLine::Action::Refuse;
        line.error = "--check needs a file, or - for standard input (see zifferon --help)";
        return line;
    }
    if (!first.starts_with("--check") || argc > used) {
        line.action = CommandLine::Action::Refuse;
        line.error = "--check takes one file and no other option (see zifferon --help)";
        return line;
    }
    // "--check=" is 8 characters long, so "--check=q.tsv" leaves "q.tsv".
    line.checkFile = used == 3 ? argv[2] : std::string(first.substr(8));
    if (line.checkFile.empty()) {
        line.action = CommandLine::Action::Refuse;
        line.error = "--check must name a file, or - for standard input, got ''";
        return line;
    }
    line.action = CommandLine::Action::Check;
    return line;
}

}  // namespace

std::optional<std::int64_t> DecimalNumber(std::string_view text, std::size_t maxDigits) {
    std::int64_t value = 0;
    // from_chars would read a minus sign, so signs are turned away first. Leading zeros are
    // allowed but count as digits: with 3 at most, "007" is 7 and "0007" is nothing.
    if (text.empty() || text.size() > maxDigits || text[0] == '+' || text[0] == '-') {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character that is no digit, as in "12a", so
    // the end must be compared too. A number too big for the type comes back as an error.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string SquareFileName(const std::string& pattern, int n, int s) {
    std::string name = pattern;
    ReplaceAll(name, "{n}", std::to_string(n));
    ReplaceAll(name, "{s}", std::to_string(s));
    return name;
}

bool NamesStandardOutput(std::string_view output) {
    return output == "-" || output == "/dev/stdout";
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    auto refuse = [&line](const std::string& error) {
        line.action = CommandLine::Action::Refuse;
        line.error = error + " (see zifferon --help)";
        return line;
    };
    // A pass of its own, so help and version win over any mistake elsewhere: "--bogus --help"
    // shows the help. It stops neither at "--" nor at an option's value, so "-title --help" shows
    // it too.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (argument == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        }
    }
    // The order matters when a line mixes kinds: "--check q.tsv --order 3" goes to ReadCheck,
    // which refuses the extra option, and never reaches SquareOptions.
    if (AsksForWorksheet(argc, argv)) {
        return ParseWorksheetLine(argc, argv);
    }
    // Squares without the window take the command line to themselves: Qt's options, which are
    // the window's, do not go with them.
    if (AsksForCheck(argc, argv)) {
        return ReadCheck(argc, argv);
    }
    if (AsksForSquares(argc, argv)) {
        return SquareOptions().Read(argc, argv);
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Qt reads its options with one dash or two, and "-style=Fusion" as well.
        std::string_view name = argument;
        // Refuses an empty argument and a lone "-" before name[0] is read. "--" becomes an empty
        // name, which no table has.
        if (name.size() < 2 || name[0] != '-') {
            return refuse("unknown argument '" + std::string(argument) + "'");
        }
        name.remove_prefix(name.starts_with("--") ? 2 : 1);
        std::string_view value;
        bool hasValue = false;
        // Only these names are split, at the first "=", so later ones stay in the value.
        // qmljsdebugger is accepted in this form alone.
        if (const std::size_t equals = name.find('=');
            equals != std::string_view::npos &&
            (name.starts_with("style=") || name.starts_with("stylesheet=") ||
             name.starts_with("qmljsdebugger="))) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            hasValue = true;
        }
        if (name == "qmljsdebugger" && hasValue) {
            continue;
        }
        if (Contains(kFlags, name) && !hasValue) {
            continue;
        }
        if (!Contains(kWithValue, name)) {
            return refuse("unknown argument '" + std::string(argument) + "'");
        }
        if (!hasValue) {
            // Must be tested before ++i, which would otherwise step past the last argument.
            if (i + 1 == argc) {
                return refuse("option '" + std::string(argument) + "' needs a value");
            }
            value = argv[++i];
        }
        // The other values are dropped, and a repeated option keeps the last one.
        if (name == "platform") {
            line.platform = value;
        } else if (name == "display") {
            line.display = value;
        }
    }
    return line;
}
