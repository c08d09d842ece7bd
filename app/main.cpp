// Zifferon: builds magic squares of odd order and shows them with their sums, or writes them
// without the window. This program is plain C++ and answers the command line itself, texts
// included; the window and the pictures are the window program's (app/WindowProgram.h).
#include <optional>

#include "app/Answer.h"
#include "app/CommandLine.h"
#include "app/StandardStreams.h"
#include "app/WindowProgram.h"

int main(int argc, char* argv[]) {
    OpenClosedStandardStreams();
    if (const std::optional<int> status = Answer(ParseCommandLine(argc, argv), nullptr)) {
        return *status;
    }
    return RunWindowProgram(argv);
}
