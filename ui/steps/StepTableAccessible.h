// The step table as screen readers see it: a table of n + 1 rows and columns, the numbers
// placed so far and, once the walk is complete, the sums. Cells are made when first asked for
// and live as long as the table's interface.
#pragma once

#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <map>
#include <utility>

class StepTable;

// Lets Qt's accessibility find the interface below for every StepTable; installs it once.
void InstallStepTableAccessibility();

class StepTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit StepTableAccessible(StepTable* table);
    ~StepTableAccessible() override;
    StepTableAccessible(const StepTableAccessible&) = delete;
    StepTableAccessible& operator=(const StepTableAccessible&) = delete;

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

    // For the cells, counted from 0: the table they read, their names and their boxes.
    const StepTable& Table() const;
    bool Holds(int row, int column) const;
    QString CellName(int row, int column) const;
    QRect CellRect(int row, int column) const;

private:
    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};
