// Zifferon: builds magic squares of odd order and shows them with their sums, or writes them
// without the window. This program is plain C++ and answers the command line itself, texts
// included; the window and the pictures are the window program's (app/WindowProgram.h).
#include <optional>

#include "app/WindowProgram.h"
#include "app/cli/Answer.h"
#include "app/cli/CommandLine.h"
#include "app/cli/StandardStreams.h"

int main(int argc, char* argv[]) {
    OpenClosedStandardStreams();
    if (const std::optional<int> status = Answer(ParseCommandLine(argc, argv), nullptr)) {
        return *status;
    }
    return RunWindowProgram(argv);
}
