/*
 * Reads the arguments of a worksheet command in two passes. Read matches each argument against
 * kOptions and stores the raw values, refusing unknown, repeated or incomplete options. Finish
 * then checks the values, fills in the defaults and sets the action to Worksheet as its last step.
 * Whatever is wrong ends in Refuse, which returns a line with the action Refuse and the message.
 */
#include "app/cli/WorksheetOptions.h"

#include <array>
#include <optional>
#include <string_view>

namespace {

// The values index kOptions, given_ and values_, so this order and that of kOptions must stay the
// same, with kOptionCount last.
enum Option {
    kWorksheet,
    kOrder,
    kStart,
    kVariants,
    kDifficulty,
    kPerPage,
    kSeed,
    kNoKey,
    kHeading,
    kOutput,
    kSameStart,
    kOptionCount
};
struct OptionInfo {
    std::string_view name;
    bool value;  // whether a value follows
};
constexpr std::array<OptionInfo, kOptionCount> kOptions = {{{"--worksheet", false},
                                                            {"--order", true},
                                                            {"--start", true},
                                                            {"--variants", true},
                                                            {"--difficulty", true},
                                                            {"--per-page", true},
                                                            {"--seed", true},
                                                            {"--no-key", false},
                                                            {"--heading", true},
                                                            {"--output", true},
                                                            {"--same-start", false}}};

// A whole argument as a decimal number of up to 18 digits, no sign; nothing otherwise.
std::optional<std::int64_t> Number(std::string_view text) {
    // Eighteen digits fit std::int64_t whatever they are; nineteen might not.
    return DecimalNumber(text, 18);
}

// Serves one command line: given_ and values_ are not reset, so a second Read would take its
// options for repeated ones.
class Reader {
public:
    CommandLine Read(int argc, const char* const* argv) {
        for (int i = 1; i < argc; ++i) {
            const std::string_view argument = argv[i];
            // A worksheet takes no arguments besides its options, so "--" may stand only at the
            // end.
            if (argument == "--") {
                if (i + 1 < argc) {
                    return Refuse("unexpected argument '" + std::string(argv[i + 1]) +
                                  "' (see zifferon --help)");
                }
                break;
            }
            std::optional<std::size_t> option;
            for (std::size_t o = 0; o < kOptions.size(); ++o) {
                const std::string_view name = kOptions[o].name;
                // An option with a value also matches as "--order=5"; the size is compared before
                // the character after the name is read. A switch matches only as a whole, so
                // "--no-key=1" is unknown.
                if (argument == name ||
                    (kOptions[o].value && argument.starts_with(name) &&
                     argument.size() > name.size() && argument[name.size()] == '=')) {
                    option = o;
                }
            }
            if (!option) {
                // A lone "-" or an empty argument counts as unexpected, not as an unknown option.
                return Refuse(std::string(argument.size() > 1 && argument[0] == '-'
                                              ? "unknown argument '"
                                              : "unexpected argument '") +
                              std::string(argument) + "' (see zifferon --help)");
            }
            const OptionInfo& info = kOptions[*option];
            std::string_view value;
            // A longer argument can only be the form with "=": in "--order=5" the name has 7
            // characters and the value starts at 8. "--order=" gives an empty value.
            if (argument.size() > info.name.size()) {
                value = argument.substr(info.name.size() + 1);
            } else if (info.value) {
                if (i + 1 == argc) {
                    return Refuse(std::string(info.name) + " needs a value (see zifferon --help)");
                }
                // The next argument is taken whatever it looks like, so "--heading --no-key" sets
                // the heading to "--no-key". The ++i keeps the loop from reading it as an option.
                value = argv[++i];
            }
            if (given_[*option]) {
                return Refuse(std::string(info.name) + " is given twice");
            }
            given_[*option] = true;
            values_[*option] = value;
        }
        return Finish();
    }

private:
    // The text comes in by value, so Finish can pass line_.error itself.
    CommandLine Refuse(std::string error) {
        line_.action = CommandLine::Action::Refuse;
        line_.error = std::move(error);
        return line_;
    }

    // The option's number within bounds (odd when asked), or its default when not given.
    std::optional<std::int64_t> Bounded(Option option, std::int64_t lowest, std::int64_t highest,
                                        bool odd, std::int64_t fallback) {
        if (!given_[option]) {
            return fallback;
        }
        const std::optional<std::int64_t> value = Number(values_[option]);
        // The message shows a number as typed and quotes what is no number: --start 60 ends in
        // "got 60", --start x in "got 'x'".
        if (!value || *value < lowest || *value > highest || (odd && *value % 2 == 0)) {
            line_.error = std::string(kOptions[option].name) + " must be " +
                          (odd ? "an odd number" : "a number") + " from " + std::to_string(lowest) +
                          " to " + std::to_string(highest) + ", got " +
                          (value ? values_[option] : "'" + values_[option] + "'");
            return std::nullopt;
        }
        return value;
    }

    CommandLine Finish() {
        WorksheetLine& sheet = line_.worksheet;
        const auto order = Bounded(kOrder, kLowestWorksheetOrder, kHighestWorksheetOrder, true, 5);
        const auto start = Bounded(kStart, 1, 50, false, 1);
        const auto variants = Bounded(kVariants, 1, kMostVariants, false, 1);
        // The upper bound is the largest number of 18 digits, the most that Number reads.
        const auto seed = Bounded(kSeed, 0, 999999999999999999, false, 1);
        // The four values are read before this check, so with several wrong ones the message is
        // about the last of them.
        if (!order || !start || !variants || !seed) {
            return Refuse(line_.error);
        }
        // The casts come after the check, because an empty optional must not be read.
        sheet.request.order = static_cast<int>(*order);
        sheet.request.start = static_cast<int>(*start);
        sheet.request.variants = static_cast<int>(*variants);
        sheet.request.seed = static_cast<std::uint64_t>(*seed);
        // Without the option, the request keeps the difficulty it was created with.
        if (given_[kDifficulty]) {
            const std::optional<Difficulty> difficulty = DifficultyNamed(values_[kDifficulty]);
            if (!difficulty) {
                return Refuse("--difficulty must be one of leicht, mittel, schwer, got '" +
                              values_[kDifficulty] + "'");
            }
            sheet.request.difficulty = *difficulty;
        }
        if (given_[kPerPage]) {
            const std::string& perPage = values_[kPerPage];
            if (perPage != "1" && perPage != "2" && perPage != "4") {
                return Refuse("--per-page must be 1, 2 or 4, got '" + perPage + "'");
            }
            // The check above leaves a single digit, so '4' - '0' gives 4.
            sheet.perPage = perPage[0] - '0';
        }
        if (given_[kHeading]) {
            sheet.heading = values_[kHeading];
        }
        sheet.key = !given_[kNoKey];
        sheet.request.sameStart = given_[kSameStart];
        // An empty value, as in "--output=", is refused like a missing option.
        if (!given_[kOutput] || values_[kOutput].empty()) {
            return Refuse("--worksheet needs --output FILE, the PDF file to write");
        }
        // Brings the names of standard output down to "-", the one spelling WriteWorksheet
        // compares with.
        sheet.output = NamesStandardOutput(values_[kOutput]) ? "-" : values_[kOutput];
        line_.action = CommandLine::Action::Worksheet;
        return line_;
    }

    CommandLine line_;
    // Kept apart from values_, so that an option given with an empty value differs from one not
    // given: "--heading=" gives an empty heading, no --heading the default one.
    std::array<bool, kOptionCount> given_{};
    std::array<std::string, kOptionCount> values_;
};

}  // namespace

// Compares whole arguments and stops at "--", so a --worksheet after it does not count.
bool AsksForWorksheet(int argc, const char* const* argv) {
    for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
        if (std::string_view(argv[i]) == "--worksheet") {
            return true;
        }
    }
    return false;
}

CommandLine ParseWorksheetLine(int argc, const char* const* argv) {
    return Reader().Read(argc, argv);
}
