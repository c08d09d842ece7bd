// A QApplication on Qt's offscreen platform for the fuzzers that need widgets or fonts, made once
// in LLVMFuzzerInitialize and never destroyed: libFuzzer ends the process with exit(), and a
// QApplication destroyed among the static objects at that point would outlive Qt objects it
// still uses.
#pragma once

#include <QApplication>

inline void StartOffscreenQt() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps a reference to argc and may take arguments it knows out of argv, so it
    // gets its own instead of libFuzzer's.
    static int argc = 1;
    static char name[] = "fuzzer";
    static char* argv[] = {name, nullptr};
    static const QApplication* const application = new QApplication(argc, argv);
    (void)application;
}
