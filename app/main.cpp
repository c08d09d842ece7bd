// Zifferon: builds magic squares of odd order and shows them with their sums.
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <cstdio>
#include <optional>

#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/Startup.h"
#include "ui/Form1.h"
#include "vcl/Application.h"

namespace {

// The window's icon in every size drawn for it, so that a task bar or a window switcher takes
// a sharp one instead of scaling. Each is read as the PNG it is, without probing its format.
QIcon WindowIcon() {
    QIcon icon;
    for (const char* path :
         {":/icons/zifferon-16.png", ":/icons/zifferon-22.png", ":/icons/zifferon-24.png",
          ":/ui/zifferon.png", ":/icons/zifferon-48.png", ":/icons/zifferon-64.png",
          ":/icons/zifferon-128.png", ":/icons/zifferon-256.png"}) {
        QImageReader reader(QString::fromLatin1(path), "png");
        // Without this the reader asks every image-format plugin whether it reads PNG, which
        // loads them all (and the SVG and JPEG libraries with them).
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImageReader(&reader));
    }
    return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
    OpenClosedStandardStreams();
    const CommandLine line = ParseCommandLine(argc, argv);
    switch (line.action) {
        case CommandLine::Action::Help:
            std::fputs(kUsage, stdout);
            return 0;
        case CommandLine::Action::Version:
            std::puts("zifferon " ZIFFERON_VERSION);
            return 0;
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
    QApplication::setWindowIcon(WindowIcon());
    Application->CreateForm(Form1);
    return Application->Run();
}
