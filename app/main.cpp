// Zifferon: builds magic squares of odd order and shows them with their sums.
#include <QIcon>
#include <QPixmap>
#include <cstdio>

#include "app/DisplayCheck.h"
#include "ui/Form1.h"
#include "vcl/Application.h"

int main(int argc, char* argv[]) {
    if (const std::string missing = MissingDisplay(); !missing.empty()) {
        std::fprintf(stderr, "zifferon: %s\n", missing.c_str());
        return 1;
    }
    TApplication application(argc, argv);
    // The window's class (WM_CLASS "zifferon", "Zifferon") and desktop entry, by which a task
    // bar groups the window under the program's menu entry.
    QCoreApplication::setApplicationName("Zifferon");
    QGuiApplication::setDesktopFileName("zifferon");
    Application->Initialize();
    Application->SetTitle("Zifferon");
    QApplication::setWindowIcon(QIcon(QPixmap(":/ui/zifferon.png")));
    Application->CreateForm(Form1);
    return Application->Run();
}
