/*
 * Answers each question about the drawn square afresh from the square and picture it refers to, so
 * a newly drawn square needs no update here. Cells count from 0 here but from 1 in SquareTable and
 * TableGeometry, so conversions shift by one. Name, Description, RowCount and CellAt first ask
 * Shown; the other methods expect a cell, row or column inside the table.
 */
#include "ui/SquarePictureTable.h"

#include "table/SquareTable.h"
#include "ui/TableGeometry.h"
#include "vcl/IntToStr.h"

bool SquarePictureTable::Shown() const {
    return !picture_.IsEmpty() && square_.Rows >= 1 && square_.Rows <= MagicSquare::MaxRows;
}

String SquarePictureTable::Name() const {
    if (!Shown()) {
        return "Magisches Quadrat";
    }
    const String n = IntToStr(square_.Rows);
    return "Magisches Quadrat " + n + " × " + n + " ab " + IntToStr(square_.StartNumber);
}

String SquarePictureTable::Description() const {
    if (!Shown()) {
        return "Noch kein Quadrat erzeugt";
    }
    return "Letzte Spalte: Summen der Zeilen; letzte Zeile: Summen der Spalten; "
           "rechts unten: Summe der Hauptdiagonale";
}

int SquarePictureTable::RowCount() const {
    // One row more than the order, for the sums: order 3 gives 4.
    return Shown() ? square_.Rows + 1 : 0;
}

std::int32_t SquarePictureTable::Value(vcl::TableCell cell) const {
    // The numbers and sums exactly as the picture shows them.
    return SquareTable(square_)(cell.row + 1, cell.column + 1);
}

String SquarePictureTable::CellText(vcl::TableCell cell) const {
    return IntToStr(Value(cell));
}

String SquarePictureTable::CellDescription(vcl::TableCell cell) const {
    const int n = square_.Rows;
    const String value = IntToStr(Value(cell));
    const String row = IntToStr(cell.row + 1);
    const String column = IntToStr(cell.column + 1);
    // Only the corner reaches the last return, since both its row and its column equal n. With n =
    // 3, row 1 and column 3 give the sum of row 2.
    if (cell.row < n && cell.column < n) {
        return "Zeile " + row + ", Spalte " + column + ": " + value;
    }
    if (cell.row < n) {
        return "Summe der Zeile " + row + ": " + value;
    }
    if (cell.column < n) {
        return "Summe der Spalte " + column + ": " + value;
    }
    return "Summe der Hauptdiagonale: " + value;
}

String SquarePictureTable::RowName(int row) const {
    return row < square_.Rows ? "Zeile " + IntToStr(row + 1) : String("Summen der Spalten");
}

String SquarePictureTable::ColumnName(int column) const {
    return column < square_.Rows ? "Spalte " + IntToStr(column + 1) : String("Summen der Zeilen");
}

QRect SquarePictureTable::CellBox(vcl::TableCell cell) const {
    const TableGeometry at(square_.Rows);
    // For n = 3 the pitch is 18 and the inset 4, so cell (0, 0) starts at 18 − 4 = 14 and ends
    // just before the next box at 32.
    return QRect(at.Line(cell.column + 1), at.Line(cell.row + 1), at.Pitch(), at.Pitch());
}

std::optional<vcl::TableCell> SquarePictureTable::CellAt(QPoint point) const {
    if (!Shown()) {
        return std::nullopt;
    }
    const int n = square_.Rows;
    const TableGeometry at(n);
    const int row = at.BoxAt(point.y());
    const int column = at.BoxAt(point.x());
    // BoxAt answers 0 before the table and n + 2 beyond it; both count as outside.
    if (row < 1 || column < 1 || row > n + 1 || column > n + 1) {
        return std::nullopt;
    }
    return vcl::TableCell{row - 1, column - 1};
}
