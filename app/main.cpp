// Zifferon: builds magic squares of odd order and shows them with their sums, or writes them
// without the window. This part is plain C++: the window and the pictures come from a module
// loaded only when they are asked for (app/WindowModule.h), so that the texts start no Qt.
#include <csignal>
#include <cstdio>
#include <string>

#include "app/CommandLine.h"
#include "app/SquareOutput.h"
#include "app/StandardStreams.h"
#include "app/WindowModule.h"

int main(int argc, char* argv[]) {
    OpenClosedStandardStreams();
    const CommandLine line = ParseCommandLine(argc, argv);
    switch (line.action) {
        case CommandLine::Action::Help:
            return PrintAnswer(kUsage, "help") ? 0 : 1;
        case CommandLine::Action::Version:
            return PrintAnswer("zifferon " ZIFFERON_VERSION "\n", "version") ? 0 : 1;
        case CommandLine::Action::Refuse:
            std::fprintf(stderr, "zifferon: %s\n", line.error.c_str());
            return 2;
        case CommandLine::Action::Squares:
            // A reader that goes away (`| head -1`) ends the output with a failed write, not
            // with a signal.
            std::signal(SIGPIPE, SIG_IGN);
            return WriteSquares(line);
        case CommandLine::Action::Window:
            break;
    }
    std::string error;
    const WindowModule* module = LoadWindowModule(error);
    if (module == nullptr) {
        std::fprintf(stderr, "zifferon: %s\n", error.c_str());
        return 1;
    }
    return module->runWindow(argc, argv, line.platform.c_str(), line.display.c_str());
}
