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
