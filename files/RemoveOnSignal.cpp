#include "files/RemoveOnSignal.h"

#include <unistd.h>
#include <csignal>

#include <array>
#include <climits>
#include <cstring>

namespace {

constexpr std::array<int, 3> kSignals = {SIGINT, SIGTERM, SIGHUP};

// What the handler may touch: a signal handler can read only such plain, static data.
char gPath[PATH_MAX + 1];
volatile sig_atomic_t gArmed = 0;
std::array<struct sigaction, kSignals.size()> gPrevious;

void RemoveAndPassOn(int signal) {
    if (gArmed != 0) {
        unlink(gPath);
        gArmed = 0;
    }
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (kSignals[i] == signal) {
            sigaction(signal, &gPrevious[i], nullptr);
        }
    }
    // Delivered once this handler returns, to the disposition that was there before.
    raise(signal);
}

sigset_t SignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : kSignals) {
        sigaddset(&set, signal);
    }
    return set;
}

}  // namespace

RemoveOnSignal::RemoveOnSignal(const std::string& path) {
    if (path.size() > PATH_MAX) {
        return;  // such a name is refused by the system before any file is made
    }
    std::memcpy(gPath, path.c_str(), path.size() + 1);
    struct sigaction action {};
    action.sa_handler = RemoveAndPassOn;
    action.sa_mask = SignalSet();
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &action, &gPrevious[i]);
        // An ignored signal (SIGHUP under nohup) ends nothing: it stays ignored, and the file
        // is written on.
        if (gPrevious[i].sa_handler == SIG_IGN) {
            sigaction(kSignals[i], &gPrevious[i], nullptr);
        }
    }
    gArmed = 1;
    installed_ = true;
}

RemoveOnSignal::~RemoveOnSignal() {
    Release();
    if (!installed_) {
        return;
    }
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &gPrevious[i], nullptr);
    }
}

void RemoveOnSignal::Release() {
    gArmed = 0;
}

HoldSignals::HoldSignals() {
    const sigset_t set = SignalSet();
    pthread_sigmask(SIG_BLOCK, &set, &before_);
}

HoldSignals::~HoldSignals() {
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}
