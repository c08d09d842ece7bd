#include "app/cli/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/cli/Messages.h"
#include "files/AtomicFile.h"

void OpenClosedStandardStreams() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free number, and so this one: the ones below it are open.
        const int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened > fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

bool PrintAnswer(const char* answer, const char* what) {
    errno = 0;
    // Standard output into a file is buffered: a failed write shows only when it is flushed.
    const bool written =
        std::fputs(answer, stdout) != EOF && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!written) {
        const int error = errno;
        SayError(std::string("cannot write the ") + what + ": " +
                 (error != 0 ? std::strerror(error) : "write error"));
    }
    return written;
}

int WriteToStandardOutput(std::string_view bytes) {
    return WriteAll(STDOUT_FILENO, bytes);
}
