// The program's main window: the fields for the order and the start number, the button that
// generates the square, and the square itself, which it builds and draws.
#pragma once

#include <memory>
#include <string_view>

#include "square/MagicSquare.h"
#include "ui/SquarePictureTable.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Label.h"
#include "vcl/controls/Panel.h"
#include "vcl/controls/SpinEdit.h"
#include "vcl/forms/Form.h"

class PictureCommands;
class StepCommand;
class ViewCommands;

class TForm1 : public TForm, private MagicSquare {
    Q_OBJECT
    // The components of the form, which its description fills by name.
    Q_PROPERTY(TPanel* Panel1 MEMBER Panel1)
    Q_PROPERTY(TSpinEdit* SpinEdit1 MEMBER SpinEdit1)
    Q_PROPERTY(TLabel* Label1 MEMBER Label1)
    Q_PROPERTY(TLabel* Label2 MEMBER Label2)
    Q_PROPERTY(TSpinEdit* SpinEdit2 MEMBER SpinEdit2)
    Q_PROPERTY(TButton* Button1 MEMBER Button1)

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's form description, compiled into the program.
    static std::string_view Description();

    TPanel* Panel1 = nullptr;
    TSpinEdit* SpinEdit1 = nullptr;  // the order of the square
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TSpinEdit* SpinEdit2 = nullptr;  // the start number
    TButton* Button1 = nullptr;

    // Copy, save and print of the drawn square (ui/export/PictureCommands.h); made by FormCreate.
    PictureCommands* Commands() const { return commands_.get(); }
    // The step-by-step window's command (ui/steps/StepCommand.h); made by FormCreate.
    StepCommand* Steps() const { return steps_.get(); }
    // Zoom, full screen, the keys and About (ui/view/ViewCommands.h); made by FormCreate.
    ViewCommands* View() const { return view_; }

public slots:
    // Handlers the description names.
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

    // The drawn square as a table, for the picture area's screen reader and tooltips.
    SquarePictureTable pictureTable_{*this, Picture()};
    std::unique_ptr<PictureCommands> commands_;
    std::unique_ptr<StepCommand> steps_;
    ViewCommands* view_ = nullptr;  // a child of the window

    friend class TForm1Access;
};

// The main window, once created.
extern TForm1* Form1;
