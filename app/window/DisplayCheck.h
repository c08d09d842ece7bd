// Whether the program can open its window at all, checked before the GUI toolkit starts (which
// would otherwise abort with a long report, or wait for ever on a server that does not answer).
#pragma once

#include <string>

struct xcb_connection_t;

class DisplayCheck {
public:
    // Checks the display that Qt will use: the platform named by -platform or QT_QPA_PLATFORM,
    // otherwise Wayland when WAYLAND_DISPLAY is set and X11 when DISPLAY is set, in Qt's order.
    // `display` is the value of -display, or empty for DISPLAY. Each connection attempt has a
    // time limit; a server that does not answer within it ends the program with one line on
    // standard error and status 1.
    DisplayCheck(const std::string& platform, const std::string& display);
    // Closes the X connection of the check, if it still holds one.
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    // Empty when a display is at hand; otherwise one line that says what is missing.
    const std::string& Missing() const { return missing_; }

    // Closes the X connection. Call it once Qt has its own: an X server resets when its last
    // client leaves, and one whose only client is this program must never see a moment without
    // a client between the check and Qt.
    void Close();

private:
    bool CheckX(const std::string& display);
    bool CheckWayland();

    xcb_connection_t* x_ = nullptr;
    std::string missing_;
};

// How long a display server may take to answer a new connection.
inline constexpr unsigned kConnectSeconds = 5;
