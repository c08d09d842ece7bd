// The program's main window: the fields for the order and the start number, the button that
// generates the square, and the square itself, which it builds and draws.
#pragma once

#include <string_view>

#include "square/MagicSquare.h"
#include "vcl/Button.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/Panel.h"
#include "vcl/SpinEdit.h"

class TForm1 : public TForm, private MagicSquare {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // The window's form description, compiled into the program.
    static std::string_view Description();

    // The components of the form, filled from its description.
    TPanel* Panel1;
    TSpinEdit* SpinEdit1;  // the order of the square
    TLabel* Label1;
    TLabel* Label2;
    TSpinEdit* SpinEdit2;  // the start number
    TButton* Button1;

    // Handlers the description binds.
    void FormCreate();
    void Button1Click();  // the Generate command

private:
    // The square state, held by the window for its whole life.
    using MagicSquare::BuildSquare;
    using MagicSquare::Cells;
    using MagicSquare::Rows;
    using MagicSquare::StartNumber;

    // Draws the built square as a table with its row, column and diagonal sums.
    void DrawSquare();

    friend class TForm1Access;
};

// The main window, once created.
extern TForm1* Form1;
