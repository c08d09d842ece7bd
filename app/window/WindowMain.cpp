// The module's entry point and the window's start: the display check, Qt, the main window.
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <optional>

#include "app/WindowModule.h"
#include "app/window/DisplayCheck.h"
#include "app/window/PictureFiles.h"
#include "app/window/QtStartMessages.h"
#include "app/window/WindowIcon.h"
#include "ui/Form1.h"
#include "vcl/forms/Application.h"

namespace {

int RunWindow(int argc, char** argv, const char* platform, const char* display) {
    DisplayCheck check(platform, display);
    if (!check.Missing().empty()) {
        std::fprintf(stderr, "zifferon: %s\n", check.Missing().c_str());
        return 1;
    }
    std::optional<QtStartMessages> messages(std::in_place);
    TApplication application(argc, argv);
    messages.reset();
    // Qt has its own connection now.
    check.Close();
    // The window's class (WM_CLASS "zifferon", "Zifferon") and desktop entry, by which a task
    // bar groups the window under the program's menu entry.
    QCoreApplication::setApplicationName("Zifferon");
    QGuiApplication::setDesktopFileName("zifferon");
    Application->Initialize();
    Application->SetTitle("Zifferon");
    Application->SetIcon(WindowIcon());
    Application->CreateForm(Form1);
    return Application->Run();
}

const WindowModule kModule{RunWindow, MakePicture};

}  // namespace

// Named as kWindowModuleEntry.
extern "C" __attribute__((visibility("default"))) const WindowModule* ZifferonWindowModule() {
    return &kModule;
}
