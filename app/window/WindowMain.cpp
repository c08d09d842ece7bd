// The window program: the window with its display check, and the picture files of the command
// line. It reads the same command line as zifferon, which hands it over unchanged.
#include <QCoreApplication>
#include <QGuiApplication>
#include <csignal>
#include <cstdio>
#include <optional>

#include "app/CommandLine.h"
#include "app/SquareOutput.h"
#include "app/StandardStreams.h"
#include "app/window/DisplayCheck.h"
#include "app/window/PictureFiles.h"
#include "app/window/QtStartMessages.h"
#include "app/window/WindowIcon.h"
#include "ui/Form1.h"
#include "vcl/forms/Application.h"

namespace {

int RunWindow(int argc, char** argv, const CommandLine& line) {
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

}  // namespace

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
        case CommandLine::Action::Squares:
            std::signal(SIGPIPE, SIG_IGN);
            return WriteSquares(line, MakePicture);
        case CommandLine::Action::Window:
            break;
    }
    return RunWindow(argc, argv, line);
}
