// The baselines for the start-up figures: a bare Qt window of the main window's client size,
// and with --controls the same window holding the kinds of controls the main window has (two
// labels, two spin boxes and a button on a panel), which makes Qt load its fonts.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare");
    window.resize(288, 191);
    window.move(192, 143);
    if (argc > 1 && std::strcmp(argv[1], "--controls") == 0) {
        auto* panel = new QFrame(&window);
        panel->setGeometry(186, 0, 102, 191);
        new QLabel("Reihen:", panel);
        new QLabel("Startzahl:", panel);
        new QSpinBox(panel);
        new QSpinBox(panel);
        new QPushButton("Erzeugen!", panel);
    }
    window.show();
    return QApplication::exec();
}
