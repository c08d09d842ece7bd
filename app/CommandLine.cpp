/*
 * Turns the arguments into a CommandLine value and prints the texts that answer one.
 * ParseCommandLine walks from left to right and stops at the first request for help or the
 * version, or at the first argument it can't accept, so whichever comes first decides. Qt's
 * options are looked up in two tables and passed over, with just the values of platform and
 * display kept. Parsing prints nothing: the outcome is left in action and error, and PrintAnswer
 * does the writing.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

const char* const kUsage =
    "Usage: zifferon [QT-OPTION...]\n"
    "\n"
    "Builds magic squares of odd order, 3 to 49, from a start number by the Siamese method\n"
    "and shows each in a window with the sum of every row, every column and the main\n"
    "diagonal. The window's texts are German.\n"
    "\n"
    "Options:\n"
    "  -h, --help           show this help and exit\n"
    "  --version            show the version and exit\n"
    "\n"
    "Qt's standard options are understood as well, among them:\n"
    "  -style NAME          the widget style, for example Fusion\n"
    "  -platform NAME       the platform plugin: xcb, wayland, offscreen, ...\n"
    "  -display DISPLAY     the X display to use instead of $DISPLAY\n"
    "  -geometry WxH+X+Y    the window's size and place\n"
    "  -reverse             lay the window out from right to left\n"
    "\n"
    "See zifferon(1) for the rest.\n";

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
// A name in this table is accepted only bare: "-reverse=1" isn't split at its "=", so it is looked
// up as "reverse=1", found in neither table and refused.
constexpr std::array<std::string_view, 6> kFlags = {"reverse", "widgetcount", "nograb",
                                                    "dograb",  "sync",        "testability"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    // Hands back a copy of line as it stands, so a platform or display read before the refused
    // argument is still in it.
    auto refuse = [&line](const std::string& error) {
        line.action = CommandLine::Action::Refuse;
        line.error = error + " (see zifferon --help)";
        return line;
    };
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
        // Qt reads its options with one dash or two, and "-style=Fusion" as well.
        std::string_view name = argument;
        // The size is tested first, which keeps name[0] valid for an empty argument and also
        // refuses a lone "-". A bare "--" gets through, becomes an empty name and is refused by
        // the table lookup below.
        if (name.size() < 2 || name[0] != '-') {
            return refuse("unknown argument '" + std::string(argument) + "'");
        }
        name.remove_prefix(name.starts_with("--") ? 2 : 1);
        std::string_view value;
        bool hasValue = false;
        // Three names are split at their first "=": "-style=Fusion" becomes name "style" and value
        // "Fusion". "-platform=xcb" stays whole and is refused.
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
        // The next argument is taken as the value whatever it looks like, so "-title --help" sets
        // a title and shows no help. The test against argc must come before ++i.
        if (!hasValue) {
            if (i + 1 == argc) {
                return refuse("option '" + std::string(argument) + "' needs a value");
            }
            value = argv[++i];
        }
        // An option given twice keeps its last value.
        if (name == "platform") {
            line.platform = value;
        } else if (name == "display") {
            line.display = value;
        }
    }
    return line;
}

bool PrintAnswer(const char* answer, const char* what) {
    // Cleared so that an errno left by an earlier call isn't reported as the reason; if it is
    // still 0 after a failure, the message says "write error".
    errno = 0;
    // Standard output into a file is buffered: a failed write shows only when it is flushed.
    const bool written =
        std::fputs(answer, stdout) != EOF && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!written) {
        // Saved before fprintf, which may change errno itself.
        const int error = errno;
        std::fprintf(stderr, "zifferon: cannot write the %s: %s\n", what,
                     error != 0 ? std::strerror(error) : "write error");
    }
    return written;
}
