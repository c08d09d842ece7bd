/*
 * Sends a parsed command line to the code that answers it and turns the result into an exit
 * status. An empty result means that nothing was printed and the caller has to carry on, either
 * with the window or because the maker the line needs was not passed in.
 */
#include "app/cli/Answer.h"

#include <csignal>
#include <cstdio>

#include "app/cli/CheckReport.h"
#include "app/cli/Messages.h"
#include "app/cli/StandardStreams.h"

std::optional<int> Answer(const CommandLine& line, PictureMaker makePicture,
                          WorksheetMaker makeWorksheet) {
    switch (line.action) {
        case CommandLine::Action::Help:
            return PrintAnswer(kUsage, "help") ? 0 : 1;
        case CommandLine::Action::Version:
            return PrintAnswer("zifferon " ZIFFERON_VERSION "\n", "version") ? 0 : 1;
        case CommandLine::Action::Refuse:
            SayError(line.error);
            return 2;
        case CommandLine::Action::Squares:
            // Tested before SIGPIPE is ignored: an ignored signal stays ignored across an exec, so
            // a line handed on leaves the process as it was.
            if (IsPicture(line.format) && makePicture == nullptr) {
                return std::nullopt;
            }
            // A reader that goes away (`| head -1`) ends the output with a failed write, not
            // with a signal.
            std::signal(SIGPIPE, SIG_IGN);
            return WriteSquares(line, makePicture);
        case CommandLine::Action::Check:
            std::signal(SIGPIPE, SIG_IGN);
            return CheckSquareFile(line.checkFile);
        case CommandLine::Action::Worksheet:
            if (makeWorksheet == nullptr) {
                return std::nullopt;
            }
            return WriteWorksheet(line.worksheet, makeWorksheet);
        case CommandLine::Action::Window:
            break;
    }
    return std::nullopt;
}
