// The drawing of the square: every number in its box, each row's sum in an extra column on the
// right, each column's sum in an extra row below, the main diagonal's sum in the corner box, the
// grid lines, and two heavier lines that set the sums apart.
// The numbers and sums come from SquareTable, which the exports read too, and the places from
// TableGeometry, which the tooltips and the screen reader's table read.
#include "table/SquareTable.h"
#include "ui/Form1.h"
#include "ui/TableGeometry.h"
#include "vcl/IntToStr.h"

void TForm1::DrawSquare() {
    const SquareTable table(*this);
    if (table.Size() == 0) {
        return;
    }
    const int n = Rows;
    const TableGeometry at(n);
    const int edge = at.Edge();
    // The lines in the form's text colour, as the numbers: black under the classic light
    // colours, light under a dark desktop theme, where black lines would all but vanish.
    Canvas->Pen.Color = clWindowText;

    // Rows: the top line of each row, the numbers, and the row's sum.
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            Canvas->MoveTo(at.Line(c), at.Line(r));
            Canvas->LineTo(edge, at.Line(r));
            Canvas->TextOut(at.Anchor(c), at.Anchor(r), IntToStr(table(r, c)));
        }
        Canvas->TextOut(at.Anchor(n + 1), at.Anchor(r), IntToStr(table(r, n + 1)));
    }
    // Columns: the left line of each column and the column's sum.
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            Canvas->MoveTo(at.Line(c), at.Line(r));
            Canvas->LineTo(at.Line(c), edge);
        }
        Canvas->TextOut(at.Anchor(c), at.Anchor(n + 1), IntToStr(table(n + 1, c)));
    }
    // The main diagonal's sum in the corner box.
    Canvas->TextOut(at.Anchor(n + 1), at.Anchor(n + 1), IntToStr(table(n + 1, n + 1)));

    // The heavy lines before the row sums and above the column sums.
    Canvas->Pen.Width = 2;
    Canvas->MoveTo(at.SumsLine(), at.FirstLine());
    Canvas->LineTo(at.SumsLine(), edge);
    Canvas->MoveTo(at.FirstLine(), at.SumsLine());
    Canvas->LineTo(edge, at.SumsLine());

    // The right and bottom edges.
    Canvas->Pen.Width = 1;
    Canvas->MoveTo(edge, at.FirstLine());
    Canvas->LineTo(edge, edge);
    Canvas->MoveTo(at.FirstLine(), edge);
    Canvas->LineTo(edge, edge);
}
