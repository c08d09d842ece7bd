// The picture area as screen readers see it: a table whose name, cells and row and column names
// come from the area's PictureTable. Without a table, or while it is empty, it is a table of no
// rows and no columns. Cells are made when first asked for and live as long as the table.
#pragma once

#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <map>
#include <utility>

#include "vcl/picture/PictureTable.h"

namespace vcl {

class PictureView;

// Lets Qt's accessibility find the interface below for every PictureView. Called by the view;
// it installs the factory once.
void InstallPictureAccessibility();

class PictureAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit PictureAccessible(PictureView* view);
    ~PictureAccessible() override;
    PictureAccessible(const PictureAccessible&) = delete;
    PictureAccessible& operator=(const PictureAccessible&) = delete;

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // For the cells: the table they read, and a cell's box on the screen.
    const PictureTable* Table() const;
    bool Holds(TableCell cell) const;
    QRect CellRect(TableCell cell) const;

private:
    PictureView* View() const;

    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

}  // namespace vcl
