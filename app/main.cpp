// Zifferon: builds magic squares of odd order and shows them with their sums, or writes them
// without the window. This program is plain C++ and answers the command line itself, texts
// included; the window and the pictures are the window program's (app/WindowProgram.h).
#include <csignal>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/SquareOutput.h"
#include "app/StandardStreams.h"
#include "app/WindowProgram.h"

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
            if (!IsPicture(line.format)) {
                // A reader that goes away (`| head -1`) ends the output with a failed write,
                // not with a signal.
                std::signal(SIGPIPE, SIG_IGN);
                return WriteSquares(line, nullptr);
            }
            break;
        case CommandLine::Action::Window:
            break;
    }
    return RunWindowProgram(argv);
}
