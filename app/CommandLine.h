// The program's command line: --help, --version, and Qt's standard options, which go on to Qt.
#pragma once

#include <string>

struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    // For Refuse: the line that says what is wrong.
    std::string error;
    // The values of Qt's -platform and -display options, which the display check must know.
    std::string platform;
    std::string display;
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

// The text of --help.
extern const char* const kUsage;

// Writes an answer to the command line (what names it: "help", "version") to standard output
// and flushes it. When that fails, for instance on a full disk, one line on standard error says
// so ("zifferon: cannot write the help: No space left on device") and the result is false, so
// that a script never takes a missing answer for one.
bool PrintAnswer(const char* answer, const char* what);
