// The window and the picture files, in a module of their own that the program loads only when
// one of them is asked for: the command line's texts start no Qt and map no Qt library, which
// would take most of a text answer's time.
#pragma once

#include <string>

#include "app/OutputFormat.h"

struct WindowModule {
    // Opens the main window and runs it until it is closed; returns the exit status. argc and
    // argv are the program's (Qt takes its options from them); platform and display are the
    // values of -platform and -display, or empty.
    int (*runWindow)(int argc, char** argv, const char* platform, const char* display);

    // The picture file (PNG, SVG or PDF) of the square of this order and start number, as the
    // window's "Speichern unter …" writes it, into bytes. It is drawn on an offscreen platform
    // of its own with Qt's own defaults, so that the caller's display, desktop theme and Qt
    // settings change nothing in it. False, with an English reason, when it cannot be made.
    bool (*makePicture)(OutputFormat format, int order, int start, std::string& bytes,
                        std::string& reason);
};

// The entry point the module exports: a function without arguments that returns the module.
inline constexpr char kWindowModuleEntry[] = "ZifferonWindowModule";

// The module in lib/zifferon/modules beside the program's folder (as installed, and as built),
// loaded on first use and kept. Nothing when it cannot be loaded, with an English line in error
// that names its file.
const WindowModule* LoadWindowModule(std::string& error);
