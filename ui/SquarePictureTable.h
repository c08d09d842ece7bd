// The drawn square as a table, for the screen reader and the tooltips of the picture area:
// n + 1 rows and columns, the numbers, each row's sum in the last column, each column's sum in
// the last row, and the main diagonal's in the corner; the boxes as DrawSquare draws them.
// Empty while nothing is drawn.
#pragma once

#include "square/MagicSquare.h"
#include "vcl/picture/DrawingRecord.h"
#include "vcl/picture/PictureTable.h"

class SquarePictureTable : public vcl::PictureTable {
public:
    SquarePictureTable(const MagicSquare& square, const vcl::DrawingRecord& picture)
        : square_(square), picture_(picture) {}

    String Name() const override;
    String Description() const override;
    int RowCount() const override;
    int ColumnCount() const override { return RowCount(); }
    String CellText(vcl::TableCell cell) const override;
    String CellDescription(vcl::TableCell cell) const override;
    String RowName(int row) const override;
    String ColumnName(int column) const override;
    QRect CellBox(vcl::TableCell cell) const override;
    std::optional<vcl::TableCell> CellAt(QPoint point) const override;

private:
    bool Shown() const;
    std::int32_t Value(vcl::TableCell cell) const;

    const MagicSquare& square_;
    const vcl::DrawingRecord& picture_;
};
