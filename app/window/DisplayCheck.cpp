#include "app/window/DisplayCheck.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

std::string Get(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The line the time limit prints, prepared beforehand: a signal handler may only write.
char timeoutLine[512];
std::size_t timeoutLength = 0;
volatile sig_atomic_t timeoutFd = STDERR_FILENO;

extern "C" void OnTimeout(int) {
    [[maybe_unused]] const ssize_t written = write(timeoutFd, timeoutLine, timeoutLength);
    _exit(1);
}

// Ends the program with `line` if it is still alive after kConnectSeconds.
class TimeLimit {
public:
    explicit TimeLimit(const std::string& line) {
        const std::string text = "zifferon: " + line + "\n";
        timeoutLength = std::min(text.size(), sizeof timeoutLine);
        std::memcpy(timeoutLine, text.data(), timeoutLength);
        struct sigaction action {};
        action.sa_handler = OnTimeout;
        sigemptyset(&action.sa_mask);
        sigaction(SIGALRM, &action, &previous_);
        alarm(kConnectSeconds);
    }
    ~TimeLimit() {
        alarm(0);
        sigaction(SIGALRM, &previous_, nullptr);
    }
    TimeLimit(const TimeLimit&) = delete;
    TimeLimit& operator=(const TimeLimit&) = delete;

private:
    struct sigaction previous_ {};
};

// One line of a server's text: no line breaks, no trailing blanks.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) {
        text.pop_back();
    }
    return text;
}

std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> items;
    std::size_t begin = 0;
    while (begin <= list.size()) {
        const std::size_t end = std::min(list.find(';', begin), list.size());
        if (end > begin) {
            items.push_back(list.substr(begin, end - begin));
        }
        begin = end + 1;
    }
    return items;
}

}  // namespace

DisplayCheck::DisplayCheck(const std::string& platform, const std::string& display) {
    // The platforms Qt will try, in its order; the first one at hand is the one Qt takes.
    std::vector<std::string> platforms =
        Split(platform.empty() ? Get("QT_QPA_PLATFORM") : platform);
    if (platforms.empty()) {
        if (!Get("WAYLAND_DISPLAY").empty()) {
            platforms.emplace_back("wayland");
        }
        if (!Get("DISPLAY").empty() || !display.empty()) {
            platforms.emplace_back("xcb");
        }
    }
    if (platforms.empty()) {
        missing_ = "no display: DISPLAY is not set, start Zifferon from a desktop session";
        return;
    }
    for (const std::string& name : platforms) {
        const std::string_view plugin = std::string_view(name).substr(0, name.find(':'));
        const bool found = plugin == "xcb"                 ? CheckX(display)
                           : plugin.starts_with("wayland") ? CheckWayland()
                                                           : true;  // offscreen, vnc, ...
        if (found) {
            missing_.clear();
            return;
        }
    }
}

DisplayCheck::~DisplayCheck() {
    Close();
}

void DisplayCheck::Close() {
    if (x_ != nullptr) {
        xcb_disconnect(x_);
        x_ = nullptr;
    }
}

bool DisplayCheck::CheckX(const std::string& display) {
    const std::string name = display.empty() ? Get("DISPLAY") : display;
    if (name.empty()) {
        missing_ = "no display: DISPLAY is not set, start Zifferon from a desktop session";
        return false;
    }
    const std::string where = "the X server at DISPLAY=" + name;
    // libxcb writes a server's reason for refusing a client straight to standard error; it is
    // caught in a pipe, so that the one line can say it.
    int reason[2] = {-1, -1};
    const int standardError = dup(STDERR_FILENO);
    const bool catching = standardError >= 0 && pipe2(reason, O_CLOEXEC | O_NONBLOCK) == 0;
    if (catching) {
        timeoutFd = standardError;
        dup2(reason[1], STDERR_FILENO);
        close(reason[1]);
    }
    xcb_connection_t* connection = nullptr;
    {
        TimeLimit limit("no display: " + where + " does not answer");
        connection = xcb_connect(name.c_str(), nullptr);
    }
    std::string refusal;
    if (catching) {
        dup2(standardError, STDERR_FILENO);
        timeoutFd = STDERR_FILENO;
        char buffer[512];
        for (ssize_t n; (n = read(reason[0], buffer, sizeof buffer)) > 0;) {
            refusal.append(buffer, static_cast<std::size_t>(n));
        }
        close(reason[0]);
    }
    if (standardError >= 0) {
        close(standardError);
    }
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        refusal = OneLine(refusal);
        missing_ = refusal.empty() ? "no display: cannot connect to " + where
                                   : "no display: " + where + " refused the connection: " + refusal;
        return false;
    }
    x_ = connection;
    return true;
}

bool DisplayCheck::CheckWayland() {
    // Wayland's own default, as libwayland-client has it. A socket handed down by the parent
    // (WAYLAND_SOCKET) is Qt's to take.
    std::string name = Get("WAYLAND_DISPLAY");
    if (!Get("WAYLAND_SOCKET").empty()) {
        return true;
    }
    if (name.empty()) {
        name = "wayland-0";
    }
    const std::string where = "the Wayland compositor at WAYLAND_DISPLAY=" + name;
    std::string path = name;
    if (!name.starts_with('/')) {
        const std::string runtime = Get("XDG_RUNTIME_DIR");
        if (runtime.empty()) {
            missing_ = "no display: XDG_RUNTIME_DIR is not set, so " + where + " cannot be found";
            return false;
        }
        path = runtime + "/" + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        missing_ = "no display: the path of " + where + " is too long";
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (fd >= 0) {
            close(fd);
        }
        missing_ = "no display: cannot connect to " + where;
        return false;
    }
    // wl_display.sync (object 1, request 0, new callback object 2): a compositor answers with
    // the callback's "done", so an answer of any kind shows that someone is there.
    const std::uint32_t sync[3] = {1, (12u << 16) | 0u, 2};
    bool answered = false;
    {
        TimeLimit limit("no display: " + where + " does not answer");
        char reply[12];
        answered = send(fd, sync, sizeof sync, MSG_NOSIGNAL) == sizeof sync &&
                   recv(fd, reply, sizeof reply, 0) > 0;
    }
    close(fd);
    if (!answered) {
        missing_ = "no display: " + where + " closed the connection";
    }
    return answered;
}
