// Removing a named temporary file when the program is ended by a signal while the file exists.
// Plain C++ without Qt.
#pragma once

#include <csignal>

#include <string>

// While an object of this class lives, SIGINT, SIGTERM and SIGHUP first remove the file at
// path, then end the program as they would have without it (or reach the handler that was
// there before); one that was ignored stays ignored. One such file at a time: objects of it do
// not nest.
class RemoveOnSignal {
public:
    explicit RemoveOnSignal(const std::string& path);
    ~RemoveOnSignal();
    RemoveOnSignal(const RemoveOnSignal&) = delete;
    RemoveOnSignal& operator=(const RemoveOnSignal&) = delete;

    // The file has its final name or is gone: a signal from now on removes nothing.
    void Release();

private:
    bool installed_ = false;
};

// While an object of this class lives, SIGINT, SIGTERM and SIGHUP wait, so that the two steps
// of putting a file in place (a link, then a rename) are not parted by them.
class HoldSignals {
public:
    HoldSignals();
    ~HoldSignals();
    HoldSignals(const HoldSignals&) = delete;
    HoldSignals& operator=(const HoldSignals&) = delete;

private:
    sigset_t before_;
};
