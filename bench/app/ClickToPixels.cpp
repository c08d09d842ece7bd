// Times what the user waits for on an X server: from an input event (a click on "Erzeugen!", a
// mouse-wheel step, uncovering the window, a new window size) to the moment the window's pixels
// show the result, for zifferon and, in the same run, for the pixmap peers (PixmapPeer.cpp). Run
// it through click-to-pixels.sh, which gives it an Xvfb server of its own.
//   ClickToPixels ZIFFERON PEER [RUNS [QUIET_MS]]
//
// Two ways to make the whole window show again: uncovering it (the server sends Expose), which
// Qt answers by copying its backing store to the window without painting anything, so it costs
// the same in any Qt window; and changing the height by one pixel, which makes Qt paint every
// widget of the window anew. The second is the full repaint that the picture's replay pays.
// Every Generate click builds the same square again; the program erases the picture and draws it
// anew each time, so each click is answered with fresh pixels (the peer swaps its two pixmaps).
//
// How a time is taken: the window is tracked with an XDamage object at the raw-rectangles level,
// so the server reports every drawing into the window as it happens (for a Qt window that is
// each flush of its backing store). The input is sent with XTEST, and the clock starts just
// before it goes out. Every damage rectangle that touches the picture (the window without its
// panel of 102 pixels on the right, so that the button's pressed look and hover do not count)
// is stamped when it arrives. A response may come in several flushes: zifferon first erases
// the picture, records the new one and paints it in a second pass. So the driver waits until no
// damage has come for QUIET_MS (default 250, well above the longest pass seen), and the time is
// that of the last damage before the quiet: the moment the final pixels were in the window.
// Before every input the window must have been quiet just as long. A response that draws
// nothing times out and ends its case with an error instead of a figure, and after each series
// one pixel of the table (the top left corner of its grid, always black) is read back with
// GetImage to make sure the picture is really there.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/TableGeometry.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPanelWidth = 102;
// Where the controls lie in the panel (from the main window's form description).
constexpr int kRowsFieldX = 23 + 29;
constexpr int kRowsFieldY = 44 + 11;
constexpr int kButtonX = 17 + 37;
constexpr int kButtonY = 135 + 12;

// X keysyms used to type into the rows field.
constexpr xcb_keysym_t kKeysymControl = 0xffe3;
constexpr xcb_keysym_t kKeysymA = 0x61;
constexpr xcb_keysym_t kKeysymDigit0 = 0x30;

constexpr uint8_t kWheelUp = 4;
constexpr uint8_t kWheelDown = 5;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

class Driver {
public:
    explicit Driver(Clock::duration quiet) : quiet_(quiet) {}

    ~Driver() {
        Stop();
        if (connection_ != nullptr) {
            xcb_disconnect(connection_);
        }
    }

    bool Connect() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_) != 0) {
            std::fprintf(stderr, "cannot connect to the X server\n");
            return false;
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        root_ = screen->root;
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(connection_, &xcb_test_id);
        if (damage == nullptr || damage->present == 0 || test == nullptr || test->present == 0) {
            std::fprintf(stderr, "the X server lacks the DAMAGE or the XTEST extension\n");
            return false;
        }
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        return LoadKeyboard();
    }

    // Starts a program and waits for its top-level window to be mapped and painted.
    bool Start(const std::vector<std::string>& command) {
        std::vector<char*> arguments;
        for (const std::string& argument : command) {
            arguments.push_back(const_cast<char*>(argument.c_str()));
        }
        arguments.push_back(nullptr);
        xcb_flush(connection_);
        child_ = fork();
        if (child_ == 0) {
            execv(arguments[0], arguments.data());
            _exit(127);
        }
        window_ = XCB_WINDOW_NONE;
        const Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
        Pump([&](Clock::time_point now) { return window_ != XCB_WINDOW_NONE || now > deadline; });
        if (window_ == XCB_WINDOW_NONE) {
            std::fprintf(stderr, "%s showed no window\n", command[0].c_str());
            return false;
        }
        damage_ = xcb_generate_id(connection_);
        xcb_damage_create(connection_, damage_, window_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        Settle();
        return true;
    }

    void Stop() {
        if (child_ > 0) {
            kill(child_, SIGTERM);
            waitpid(child_, nullptr, 0);
            child_ = -1;
        }
        window_ = XCB_WINDOW_NONE;
    }

    // Puts the window at the screen's top left corner with this client size (on a bare X
    // server no window manager stands in between) and waits until it has repainted.
    void Resize(int width, int height) {
        const uint32_t values[] = {0, 0, static_cast<uint32_t>(width),
                                   static_cast<uint32_t>(height)};
        xcb_configure_window(connection_, window_,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             values);
        width_ = width;
        height_ = height;
        Settle();
    }

    // The input that gives the window this client size; the window then paints all of itself.
    std::function<void()> SizeTo(int width, int height) {
        return [this, width, height] {
            const uint32_t values[] = {static_cast<uint32_t>(width), static_cast<uint32_t>(height)};
            xcb_configure_window(connection_, window_,
                                 XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
        };
    }

    // Points at a place of the client area and lets the hover effects there finish.
    void PointAt(int x, int y) {
        xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                            static_cast<int16_t>(x), static_cast<int16_t>(y), 0);
        Settle();
    }
    void PointAtButton() { PointAt(width_ - kPanelWidth + kButtonX, kButtonY); }
    void PointAtPicture() { PointAt((width_ - kPanelWidth) / 2, height_ / 2); }

    void Press(uint8_t button) {
        xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, root_, 0, 0,
                            0);
        xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, root_, 0, 0,
                            0);
        xcb_flush(connection_);
    }

    // Types the order into the rows field as a user would and generates once.
    void EnterRows(int rows) {
        PointAt(width_ - kPanelWidth + kRowsFieldX, kRowsFieldY);
        Press(1);
        Settle();
        KeyDown(kKeysymControl);
        Tap(kKeysymA);
        KeyUp(kKeysymControl);
        for (const char digit : std::to_string(rows)) {
            Tap(kKeysymDigit0 + static_cast<xcb_keysym_t>(digit - '0'));
        }
        Settle();
        PointAtButton();
        Press(1);
        Settle();
    }

    // Sends an input and returns the time to the last damage of the picture it causes, or
    // nothing when the picture did not change within five seconds.
    std::optional<double> Time(const std::function<void()>& input) {
        Settle();
        lastPictureDamage_.reset();
        const Clock::time_point start = Clock::now();
        input();
        xcb_flush(connection_);
        const Clock::time_point deadline = start + std::chrono::seconds(5);
        Pump([&](Clock::time_point now) {
            return now > deadline || (lastPictureDamage_ && now - *lastPictureDamage_ >= quiet_);
        });
        if (!lastPictureDamage_) {
            return std::nullopt;
        }
        return Milliseconds(*lastPictureDamage_ - start);
    }

    // Covers the whole window with a window of our own, waits, and returns the input that
    // uncovers it: the server then asks the window to redraw all of itself (Expose).
    std::function<void()> Cover() {
        if (cover_ == XCB_WINDOW_NONE) {
            cover_ = xcb_generate_id(connection_);
            const uint32_t values[] = {0x808080, 1};
            xcb_create_window(connection_, XCB_COPY_FROM_PARENT, cover_, root_, 0, 0, 3400, 3400, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                              XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        }
        // A window is stacked where it was created; the cover was made before this program
        // started, so raise it.
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(connection_, cover_, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_map_window(connection_, cover_);
        Settle();
        return [this] { xcb_unmap_window(connection_, cover_); };
    }

    // True when the pixel of the client area at (x, y) is black.
    bool IsBlack(int x, int y) {
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            connection_,
            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, static_cast<int16_t>(x),
                          static_cast<int16_t>(y), 1, 1, ~0U),
            nullptr);
        if (reply == nullptr) {
            return false;
        }
        const uint8_t* data = xcb_get_image_data(reply);
        const bool black =
            xcb_get_image_data_length(reply) >= 3 && data[0] == 0 && data[1] == 0 && data[2] == 0;
        std::free(reply);
        return black;
    }

private:
    bool LoadKeyboard() {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const uint8_t count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr);
        if (mapping == nullptr) {
            return false;
        }
        const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
        for (int i = 0; i < count; ++i) {
            const xcb_keysym_t keysym = keysyms[i * mapping->keysyms_per_keycode];
            if (keysym != 0 && !keycodes_.contains(keysym)) {
                keycodes_[keysym] = static_cast<xcb_keycode_t>(setup->min_keycode + i);
            }
        }
        std::free(mapping);
        for (xcb_keysym_t keysym = kKeysymDigit0; keysym <= kKeysymDigit0 + 9; ++keysym) {
            if (!keycodes_.contains(keysym)) {
                std::fprintf(stderr, "the keyboard has no digit keys\n");
                return false;
            }
        }
        return keycodes_.contains(kKeysymControl) && keycodes_.contains(kKeysymA);
    }

    void Key(uint8_t type, xcb_keysym_t keysym) {
        xcb_test_fake_input(connection_, type, keycodes_.at(keysym), XCB_CURRENT_TIME, root_, 0, 0,
                            0);
        xcb_flush(connection_);
        usleep(10 * 1000);
    }
    void KeyDown(xcb_keysym_t keysym) { Key(XCB_KEY_PRESS, keysym); }
    void KeyUp(xcb_keysym_t keysym) { Key(XCB_KEY_RELEASE, keysym); }
    void Tap(xcb_keysym_t keysym) {
        KeyDown(keysym);
        KeyUp(keysym);
    }

    // Waits until the window has drawn nothing for the quiet time (at most three seconds: a
    // blinking text cursor never stops).
    void Settle() {
        xcb_flush(connection_);
        Clock::time_point last = Clock::now();
        const Clock::time_point deadline = last + std::chrono::seconds(3);
        Pump([&](Clock::time_point now) {
            if (lastAnyDamage_ && *lastAnyDamage_ > last) {
                last = *lastAnyDamage_;
            }
            return now - last >= quiet_ || now > deadline;
        });
    }

    // Reads events as they come, stamping each with the time it arrived, until done(now) holds.
    void Pump(const std::function<bool(Clock::time_point)>& done) {
        const int fd = xcb_get_file_descriptor(connection_);
        for (;;) {
            const Clock::time_point now = Clock::now();
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                Handle(event, now);
                std::free(event);
            }
            if (xcb_connection_has_error(connection_) != 0) {
                std::fprintf(stderr, "lost the X server\n");
                std::exit(1);
            }
            if (done(now)) {
                return;
            }
            pollfd readable{fd, POLLIN, 0};
            poll(&readable, 1, 1);
        }
    }

    void Handle(const xcb_generic_event_t* event, Clock::time_point now) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (window_ == XCB_WINDOW_NONE && map->event == root_ && map->window != cover_ &&
                map->override_redirect == 0) {
                window_ = map->window;
            }
        } else if (type == damageEvent_) {
            const auto* damage = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
            if (damage->damage != damage_) {
                return;
            }
            lastAnyDamage_ = now;
            if (damage->area.x < width_ - kPanelWidth && damage->area.width > 0 &&
                damage->area.height > 0) {
                lastPictureDamage_ = now;
            }
        }
    }

    Clock::duration quiet_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    uint8_t damageEvent_ = 0;
    std::map<xcb_keysym_t, xcb_keycode_t> keycodes_;
    pid_t child_ = -1;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_window_t cover_ = XCB_WINDOW_NONE;
    xcb_damage_damage_t damage_ = 0;
    int width_ = 288;
    int height_ = 191;
    std::optional<Clock::time_point> lastAnyDamage_;
    std::optional<Clock::time_point> lastPictureDamage_;
};

enum class Kind { Generate, Uncover, Resize, Scroll };

struct Case {
    Kind kind;
    int rows;
    int width;
    int height;
};

std::string Describe(const Case& c) {
    const char* what = c.kind == Kind::Generate  ? "Generate"
                       : c.kind == Kind::Uncover ? "uncover (expose)"
                       : c.kind == Kind::Resize  ? "full repaint (1 px resize)"
                                                 : "wheel scroll step";
    return std::string(what) + ", n = " + std::to_string(c.rows) + ", " + std::to_string(c.width) +
           " x " + std::to_string(c.height);
}

// The median time of one program in one case, or nothing when a response was missing.
std::optional<double> Measure(Driver& driver, const std::vector<std::string>& command,
                              bool isZifferon, const Case& c, int runs) {
    if (!driver.Start(command)) {
        return std::nullopt;
    }
    driver.Resize(c.width, c.height);
    if (isZifferon) {
        driver.EnterRows(c.rows);
    }
    if (c.kind == Kind::Generate) {
        driver.PointAtButton();
    } else if (c.kind == Kind::Scroll) {
        driver.PointAtPicture();
    }
    std::vector<double> times;
    // One response more than measured, to warm the caches; scrolling goes down and up in turn, so
    // that it ends where it began.
    for (int i = 0; i <= runs; ++i) {
        std::optional<double> time;
        if (c.kind == Kind::Generate) {
            time = driver.Time([&] { driver.Press(1); });
        } else if (c.kind == Kind::Uncover) {
            time = driver.Time(driver.Cover());
        } else if (c.kind == Kind::Resize) {
            time = driver.Time(driver.SizeTo(c.width, c.height - 1 + i % 2));
        } else {
            const uint8_t wheel = i % 2 == 0 ? kWheelDown : kWheelUp;
            time = driver.Time([&] { driver.Press(wheel); });
        }
        if (!time) {
            std::fprintf(stderr, "%s: %s drew nothing\n", Describe(c).c_str(), command[0].c_str());
            driver.Stop();
            return std::nullopt;
        }
        if (i > 0) {
            times.push_back(*time);
        }
    }
    if (c.kind == Kind::Scroll && runs % 2 == 0) {
        driver.Time([&] { driver.Press(kWheelUp); });  // the last step went down
    }
    const int corner = TableGeometry(c.rows).FirstLine();
    const bool shown = driver.IsBlack(corner, corner);
    driver.Stop();
    if (!shown) {
        std::fprintf(stderr, "%s: %s does not show the table\n", Describe(c).c_str(),
                     command[0].c_str());
        return std::nullopt;
    }
    return Median(times);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ZIFFERON PEER [RUNS [QUIET_MS]]\n", argv[0]);
        return 2;
    }
    const std::string zifferon = argv[1];
    const std::string peer = argv[2];
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    const int quietMs = argc > 4 ? std::max(10, std::atoi(argv[4])) : 250;
    Driver driver{std::chrono::milliseconds(quietMs)};
    if (!driver.Connect()) {
        return 1;
    }
    const std::vector<Case> cases = {
        {Kind::Generate, 3, 288, 191},    {Kind::Generate, 25, 288, 191},
        {Kind::Generate, 49, 288, 191},   {Kind::Generate, 3, 1920, 1080},
        {Kind::Generate, 25, 1920, 1080}, {Kind::Generate, 49, 1920, 1080},
        {Kind::Generate, 49, 3400, 3300}, {Kind::Uncover, 49, 1920, 1080},
        {Kind::Uncover, 49, 3400, 3300},  {Kind::Resize, 49, 1920, 1080},
        {Kind::Resize, 49, 3400, 3300},   {Kind::Scroll, 49, 1920, 1080},
    };
    std::printf("input to pixels on Xvfb, medians of %d runs (quiet time %d ms):\n", runs, quietMs);
    std::printf("  %-48s %10s %10s %8s\n", "", "zifferon", "peer", "ratio");
    std::fflush(stdout);
    int status = 0;
    for (const Case& c : cases) {
        const std::string rows = std::to_string(c.rows);
        const std::vector<std::string> peerCommand =
            c.kind == Kind::Scroll ? std::vector<std::string>{peer, "--scroll", rows}
                                   : std::vector<std::string>{peer, rows};
        const std::optional<double> ours = Measure(driver, {zifferon}, true, c, runs);
        const std::optional<double> theirs = Measure(driver, peerCommand, false, c, runs);
        if (!ours || !theirs) {
            status = 1;
            continue;
        }
        std::printf("  %-48s %7.2f ms %7.2f ms %6.2f x\n", Describe(c).c_str(), *ours, *theirs,
                    *ours / *theirs);
        std::fflush(stdout);
    }
    return status;
}
