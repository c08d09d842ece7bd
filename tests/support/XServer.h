// An X server of a test program's own, Xvfb on a display number it picks itself (so that tests
// running side by side never meet on one display), optionally with a window manager (openbox),
// and the X tools that the tests drive the program with.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace xserver {

inline pid_t xvfb = -1;
inline pid_t windowManager = -1;

// Runs a tool with the arguments; its standard output as it is, or nothing when it failed.
inline std::optional<QByteArray> RunToolForBytes(const QString& tool,
                                                 const QStringList& arguments) {
    QProcess process;
    process.start("timeout", QStringList{"20", tool} + arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

// Runs a tool with the arguments; its standard output as text without the white space around
// it, or nothing when it failed.
inline std::optional<QString> RunTool(const QString& tool, const QStringList& arguments) {
    const std::optional<QByteArray> output = RunToolForBytes(tool, arguments);
    if (!output) {
        return std::nullopt;
    }
    return QString::fromUtf8(*output).trimmed();
}

inline std::optional<QString> Xdotool(const QStringList& arguments) {
    return RunTool("xdotool", arguments);
}

// Starts Xvfb with one screen of that size ("640x480x24") and points DISPLAY at it.
inline bool StartXvfb(const char* screen) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return false;
    }
    xvfb = fork();
    if (xvfb == 0) {
        close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string display;
    char c = 0;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') {
        display += c;
    }
    close(pipeFds[0]);
    if (display.empty()) {
        return false;
    }
    setenv("DISPLAY", (":" + display).c_str(), 1);
    return true;
}

// Starts openbox on the server and waits until it manages the screen.
inline bool StartWindowManager() {
    windowManager = fork();
    if (windowManager == 0) {
        execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    for (int i = 0; i < 100; ++i) {
        if (RunTool("wmctrl", {"-m"})) {
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

// Ends the window manager and the server, whichever were started.
inline void Stop() {
    for (pid_t* process : {&windowManager, &xvfb}) {
        if (*process > 0) {
            kill(*process, SIGTERM);
            waitpid(*process, nullptr, 0);
            *process = -1;
        }
    }
}

// The main block of a test program on an X server of its own: lists the tests without one, or
// starts the server with a screen of that size (and openbox, if asked), runs the tests with a
// QGuiApplication on it and stops what it started.
inline int RunTests(int argc, char** argv, const char* screen, bool withWindowManager) {
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    if (!StartXvfb(screen) || (withWindowManager && !StartWindowManager())) {
        std::fprintf(stderr, "could not start Xvfb%s\n", withWindowManager ? " with openbox" : "");
        Stop();
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result = 1;
    {
        QGuiApplication application(argc, argv);
        result = RUN_ALL_TESTS();
    }
    Stop();
    return result;
}

}  // namespace xserver
