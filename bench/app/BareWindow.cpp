// The baseline for the start-up figures: a bare Qt window of the main window's client size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare");
    window.resize(288, 191);
    window.move(192, 143);
    window.show();
    return QApplication::exec();
}
