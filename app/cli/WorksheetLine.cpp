/*
 * Has a worksheet's PDF made in memory by the given maker and then writes it to standard output or
 * to a file. The terminal check comes first, so that no worksheet is made in vain, and nothing is
 * written until the maker has succeeded.
 */
#include "app/cli/WorksheetLine.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "app/cli/Messages.h"
#include "app/cli/StandardStreams.h"
#include "files/AtomicFile.h"

int WriteWorksheet(const WorksheetLine& line, WorksheetMaker makeWorksheet) {
    const bool toStandardOutput = line.output == "-";
    if (toStandardOutput && isatty(STDOUT_FILENO) == 1) {
        SayError(
            "a worksheet's PDF does not go to a terminal: give --output FILE, or send it into a "
            "pipe or a file");
        return 2;
    }
    std::string bytes;
    // Stands as the reason when makeWorksheet is null; a maker that fails can replace it.
    std::string reason = "worksheets are the window program's";
    if (makeWorksheet == nullptr || !makeWorksheet(line, bytes, reason)) {
        SayError("cannot make the worksheet: " + reason);
        return 1;
    }
    if (toStandardOutput) {
        const int error = WriteToStandardOutput(bytes);
        // EPIPE means the reader has gone: no message, but the status is still 1.
        if (error != 0 && error != EPIPE) {
            SayError(std::string("cannot write to standard output: ") + std::strerror(error));
        }
        return error == 0 ? 0 : 1;
    }
    if (const int error = WriteFileAtomically(line.output, bytes); error != 0) {
        SayError("cannot write '" + line.output + "': " + FileReason(error));
        return 1;
    }
    return 0;
}
