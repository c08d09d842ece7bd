/*
 * Looks at the environment first and tries an X connection only when no other platform is named
 * there.
 */
#include "app/DisplayCheck.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

std::string MissingDisplay() {
    // A platform chosen explicitly (offscreen, wayland, ...) is the caller's business.
    if (IsSet("QT_QPA_PLATFORM") || IsSet("WAYLAND_DISPLAY")) {
        return {};
    }
    if (!IsSet("DISPLAY")) {
        return "no display: DISPLAY is not set, start Zifferon from a desktop session";
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even on failure, so the error is asked of it, and before
    // xcb_disconnect frees it.
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!reachable) {
        return std::string("no display: cannot connect to the X server at DISPLAY=") +
               std::getenv("DISPLAY");
    }
    return {};
}
