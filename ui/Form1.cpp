#include "ui/Form1.h"

#include <QFile>
#include <algorithm>
#include <climits>
#include <string>

#include "table/SquareTable.h"
#include "ui/PictureMenu.h"
#include "ui/export/PictureCommands.h"
#include "ui/steps/StepCommand.h"
#include "ui/view/ViewCommands.h"
#include "vcl/picture/PictureView.h"

TForm1* Form1 = nullptr;

std::string_view TForm1::Description() {
    static const std::string description = [] {
        QFile file(":/ui/Form1.form");
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }();
    return description;
}

TForm1::TForm1(QWidget* parent) : TForm(parent) {}
TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    Rows = 3;
    StartNumber = 1;
    PictureArea()->SetTable(&pictureTable_);
    commands_ = std::make_unique<PictureCommands>(*this, [this] { return SquareTable(*this); });
    steps_ = std::make_unique<StepCommand>(*this, [this] { return std::pair{Rows, StartNumber}; });
    view_ = new ViewCommands(*this, *PictureArea(), *Panel1);
    ArrangePictureMenu(*PictureArea(),
                       {{view_->ZoomInAction, view_->ZoomOutAction, view_->ResetZoomAction,
                         view_->WholeSquareAction, view_->FitWindowAction, view_->ZoomLine},
                        {commands_->CopyAction, commands_->SaveAction, commands_->PrintAction,
                         commands_->PreviewAction},
                        {steps_->Action, commands_->CheckAction, commands_->WorksheetAction,
                         view_->FullScreenAction, view_->KeysAction, view_->AboutAction}});
    // Return or Enter in a field generates, as the button does.
    for (TSpinEdit* field : {SpinEdit1, SpinEdit2}) {
        connect(field, &TSpinEdit::Entered, this, &TForm1::Button1Click);
    }
    // The window shrinks no further than keeps the panel's labels, fields and button whole: the
    // panel's width, and its lowest control's bottom with the space its first one has above.
    int top = Panel1->height();
    int bottom = 0;
    for (const QWidget* control : Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        top = std::min(top, control->y());
        bottom = std::max(bottom, control->geometry().bottom() + 1);
    }
    setMinimumSize(Panel1->width(), bottom + std::min(top, Panel1->height() - bottom));
}

void TForm1::Button1Click() {
    // Erase the previous picture before anything else changes (a copy of it on the clipboard
    // has its own).
    Repaint();
    // Only odd orders make a square by this method: an even one is lowered in the field itself,
    // so that the field shows the order that is used. (The lowest int, which is even and has no
    // int below it, is raised instead.)
    if (const int rows = SpinEdit1->Value(); rows % 2 == 0) {
        SpinEdit1->SetValue(rows > INT_MIN ? rows - 1 : rows + 1);
    }
    StartNumber = SpinEdit2->Value();
    Rows = SpinEdit1->Value();
    BuildSquare();
    DrawSquare();
    if (commands_) {
        commands_->SetEnabled(true);
    }
    if (steps_) {
        steps_->Action->setEnabled(true);
    }
}
