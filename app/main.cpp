// Zifferon: builds magic squares of odd order and shows them with their sums.
#include <cstdio>
#include <optional>

#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/Startup.h"
#include "app/WindowIcon.h"
#include "ui/Form1.h"
#include "vcl/forms/Application.h"

int main(int argc, char* argv[]) {
    OpenClosedStandardStreams();
    const CommandLine line = ParseCommandLine(argc, argv);
    switch (line.action) {
        case CommandLine::Action::Help:
            return PrintAnswer(kUsage, "help") ? 0 : 1;
        case CommandLine::Action::Version:
            return PrintAnswer("zifferon " ZIFFERON_VERSION "\n", "version") ? 0 : 1;
        case CommandLine::Action::Refuse:
            std::fprintf(stderr, "zifferon: %s\n", line.error.c_str());
            return 2;
        case CommandLine::Action::Run:
            break;
    }
    DisplayCheck display(line.platform, line.display);
    if (!display.Missing().empty()) {
        std::fprintf(stderr, "zifferon: %s\n", display.Missing().c_str());
        return 1;
    }
    std::optional<QtStartMessages> messages(std::in_place);
    TApplication application(argc, argv);
    messages.reset();
    // Qt has its own connection now.
    display.Close();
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
