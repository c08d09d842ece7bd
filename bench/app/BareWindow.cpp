// The baselines for the start-up figures: a bare Qt window of the main window's client size,
// and with --controls the same window holding the kinds of controls the main window has (two
// labels, two spin boxes and a button on a panel, each where the main window has it), which
// makes Qt load its fonts.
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
        (new QLabel("Reihen:", panel))->setGeometry(30, 22, 37, 13);
        (new QLabel("Startzahl:", panel))->setGeometry(29, 81, 44, 13);
        auto* rows = new QSpinBox(panel);
        rows->setGeometry(23, 44, 58, 22);
        rows->setRange(3, 49);
        rows->setSingleStep(2);
        auto* start = new QSpinBox(panel);
        start->setGeometry(22, 98, 58, 22);
        start->setRange(1, 50);
        (new QPushButton("Erzeugen!", panel))->setGeometry(17, 135, 75, 25);
    }
    window.show();
    return QApplication::exec();
}
