// What a picture shows when it is a table, for those who cannot read it off the pixels: a
// screen reader (the picture area's accessible table) and the tooltip over a box. The window
// layer knows nothing of what the table holds; the program describes its picture through this.
// Rows and columns are counted from 0; record coordinates are those of the DrawingRecord.
#pragma once

#include <QPoint>
#include <QRect>
#include <optional>

#include "vcl/Types.h"

namespace vcl {

struct TableCell {
    int row;
    int column;
    bool operator==(const TableCell&) const = default;
};

class PictureTable {
public:
    virtual ~PictureTable() = default;

    // The table's name and a longer description; named even while it is empty.
    virtual String Name() const = 0;
    virtual String Description() const = 0;
    // 0 and 0 while the picture shows no table.
    virtual int RowCount() const = 0;
    virtual int ColumnCount() const = 0;
    // What a cell shows, as text, and what it is, in words (also the tooltip over its box).
    virtual String CellText(TableCell cell) const = 0;
    virtual String CellDescription(TableCell cell) const = 0;
    virtual String RowName(int row) const = 0;
    virtual String ColumnName(int column) const = 0;
    // The cell's box in record coordinates, and the cell whose box holds a record point.
    virtual QRect CellBox(TableCell cell) const = 0;
    virtual std::optional<TableCell> CellAt(QPoint point) const = 0;
};

}  // namespace vcl
