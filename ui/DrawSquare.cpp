// The drawing of the square: every number in its box, each row's sum in an extra column on the
// right, each column's sum in an extra row below, the main diagonal's sum in the corner box, the
// grid lines, and two heavier lines that set the sums apart.
// The numbers and sums come from SquareTable, which the exports read too.
#include "ui/Form1.h"
#include "ui/SquareTable.h"
#include "vcl/IntToStr.h"

void TForm1::DrawSquare() {
    const SquareTable table(*this);
    if (table.Size() == 0) {
        return;
    }
    const int n = Rows;
    const int a = n + 15;  // the cell pitch
    const int b = a / 4;   // how far a number stands right of and below its box's lines
    const int edge = a * (n + 2) - b;
    // The lines in the form's text colour, as the numbers: black under the classic light
    // colours, light under a dark desktop theme, where black lines would all but vanish.
    Canvas->Pen.Color = clWindowText;

    // Rows: the top line of each row, the numbers, and the row's sum.
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            Canvas->MoveTo(a * c - b, a * r - b);
            Canvas->LineTo(edge, a * r - b);
            Canvas->TextOut(a * c, a * r, IntToStr(table(r, c)));
        }
        Canvas->TextOut(a * (n + 1), a * r, IntToStr(table(r, n + 1)));
    }
    // Columns: the left line of each column and the column's sum.
    for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) {
            Canvas->MoveTo(a * c - b, a * r - b);
            Canvas->LineTo(a * c - b, edge);
        }
        Canvas->TextOut(a * c, a * (n + 1), IntToStr(table(n + 1, c)));
    }
    // The main diagonal's sum in the corner box.
    Canvas->TextOut(a * (n + 1), a * (n + 1), IntToStr(table(n + 1, n + 1)));

    // The heavy lines before the row sums and above the column sums.
    Canvas->Pen.Width = 2;
    Canvas->MoveTo(a * (n + 1) - b, a - b);
    Canvas->LineTo(a * (n + 1) - b, edge);
    Canvas->MoveTo(a - b, a * (n + 1) - b);
    Canvas->LineTo(edge, a * (n + 1) - b);

    // The right and bottom edges.
    Canvas->Pen.Width = 1;
    Canvas->MoveTo(edge, a - b);
    Canvas->LineTo(edge, edge);
    Canvas->MoveTo(a - b, edge);
    Canvas->LineTo(edge, edge);
}
