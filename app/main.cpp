// Zifferon: builds magic squares of odd order and shows them with their sums.
#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <initializer_list>
#include <optional>

#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/Startup.h"
#include "ui/Form1.h"
#include "vcl/Application.h"

namespace {

// The window's icon from these pictures. Each is read as the PNG it is, without probing its
// format.
QIcon WindowIcon(std::initializer_list<const char*> paths) {
    QIcon icon;
    for (const char* path : paths) {
        QImageReader reader(QString::fromLatin1(path), "png");
        // Without this the reader asks every image-format plugin whether it reads PNG, which
        // loads them all (and the SVG and JPEG libraries with them).
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImageReader(&reader));
    }
    return icon;
}

// Gives the program's windows their icon in every size drawn for it, so that a task bar or a
// window switcher takes a sharp one instead of scaling, once the first widget has painted: doing
// that (decoding them and handing 360 kB of icon to the X server) before would hold up the
// window's first appearance by about 3 ms.
class IconsAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [] {
                QApplication::setWindowIcon(
                    WindowIcon({":/icons/zifferon-16.png", ":/icons/zifferon-22.png",
                                ":/icons/zifferon-24.png", ":/ui/zifferon.png",
                                ":/icons/zifferon-48.png", ":/icons/zifferon-64.png",
                                ":/icons/zifferon-128.png", ":/icons/zifferon-256.png"}));
            });
        }
        return false;
    }
};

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
    // The window starts with the 32 x 32 icon it was designed with; the other sizes follow once
    // it is on the screen.
    QApplication::setWindowIcon(WindowIcon({":/ui/zifferon.png"}));
    Application->CreateForm(Form1);
    IconsAfterFirstPaint icons;
    QCoreApplication::instance()->installEventFilter(&icons);
    return Application->Run();
}
