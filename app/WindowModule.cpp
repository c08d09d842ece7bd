#include "app/WindowModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace {

using Entry = const WindowModule* (*)();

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
    folder.resize(folder.rfind('/') == std::string::npos ? 0 : folder.rfind('/'));
    return folder;
}

}  // namespace

const WindowModule* LoadWindowModule(std::string& error) {
    static const WindowModule* loaded = nullptr;
    if (loaded != nullptr) {
        return loaded;
    }
    const std::string path = ProgramPrefix() + "/lib/zifferon/modules/zifferon-window.so";
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* reason = dlerror();
        // The loader's reason names the file.
        error = "cannot load the window module: " +
                std::string(reason != nullptr ? reason : path + ": unknown error");
        return nullptr;
    }
    const auto entry = reinterpret_cast<Entry>(dlsym(library, kWindowModuleEntry));
    loaded = entry != nullptr ? entry() : nullptr;
    if (loaded == nullptr) {
        error = "the window module " + path + " is not Zifferon's";
    }
    return loaded;
}
