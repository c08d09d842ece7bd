#include "app/cli/WorksheetLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ui/files/AtomicFile.h"

int WriteWorksheet(const WorksheetLine& line, WorksheetMaker makeWorksheet) {
    std::string bytes;
    std::string reason = "worksheets are the window program's";
    if (makeWorksheet == nullptr || !makeWorksheet(line, bytes, reason)) {
        std::fprintf(stderr, "zifferon: cannot make the worksheet: %s\n", reason.c_str());
        return 1;
    }
    if (const int error = WriteFileAtomically(line.output, bytes); error != 0) {
        const char* why = error == ENOENT   ? "the folder does not exist"
                          : error == EISDIR ? "that is a folder"
                          : error == EINVAL ? "that exists and is not a regular file"
                                            : std::strerror(error);
        std::fprintf(stderr, "zifferon: cannot write '%s': %s\n", line.output.c_str(), why);
        return 1;
    }
    return 0;
}
