#include "ui/Form1.h"

#include <QFile>
#include <string>

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : TForm(parent) {
    DeclareComponent("Panel1", Panel1);
    DeclareComponent("SpinEdit1", SpinEdit1);
    DeclareComponent("Label1", Label1);
    DeclareComponent("Label2", Label2);
    DeclareComponent("SpinEdit2", SpinEdit2);
    DeclareComponent("Button1", Button1);
    DeclareHandler("FormCreate", [this] { FormCreate(); });
    DeclareHandler("Button1Click", [this] { Button1Click(); });
}

std::string_view TForm1::Description() {
    static const std::string description = [] {
        QFile file(":/ui/Form1.form");
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }();
    return description;
}

void TForm1::FormCreate() {
    Rows = 3;
    StartNumber = 1;
}

void TForm1::Button1Click() {
    // Erase the previous picture before anything else changes.
    Repaint();
    // Only odd orders make a square by this method: an even one is lowered in the field itself,
    // so that the field shows the order that is used.
    if (SpinEdit1->Value() % 2 == 0) {
        SpinEdit1->SetValue(SpinEdit1->Value() - 1);
    }
    StartNumber = SpinEdit2->Value();
    Rows = SpinEdit1->Value();
    BuildSquare();
    DrawSquare();
}
