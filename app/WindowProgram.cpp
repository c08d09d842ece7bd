#include "app/WindowProgram.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/cli/Messages.h"

namespace {

// The folder above the one the program lies in (the prefix it is installed in, or the build
// folder), as the kernel has the program's path; empty when it cannot be read.
std::string ProgramPrefix() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return {};
    }
    std::string folder(path, static_cast<std::size_t>(length));
    folder.resize(folder.rfind('/'));
    const std::size_t slash = folder.rfind('/');
    folder.resize(slash == std::string::npos ? 0 : slash);
    return folder;
}

}  // namespace

int RunWindowProgram(char** argv) {
    const std::string program = ProgramPrefix() + "/libexec/zifferon/zifferon-window";
    execv(program.c_str(), argv);
    const int error = errno;
    SayError("cannot start the window program " + program + ": " + std::strerror(error));
    return 1;
}
