// The window program: the window with its display check, and the picture files of the command
// line. It reads the same command line as zifferon, which hands it over unchanged.
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <optional>

#include "app/cli/Answer.h"
#include "app/cli/CommandLine.h"
#include "app/cli/Messages.h"
#include "app/cli/StandardStreams.h"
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
        SayError(display.Missing());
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
    if (const std::optional<int> status = Answer(line, MakePicture, MakeWorksheet)) {
        return *status;
    }
    return RunWindow(argc, argv, line);
}
