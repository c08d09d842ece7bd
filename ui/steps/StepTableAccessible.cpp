/*
 * Gives Qt's accessibility a table interface for the step table, with a child interface for each
 * box. Factory makes the table's interface; cellAt makes a cell on demand, registers it with Qt
 * and keeps its id, and the destructor deletes the cells by those ids. Texts and rectangles are
 * not kept but read from the widget at each query, so a step needs no update here. Rows and
 * columns count from 0 here and from 1 in the widget: calls for a box add one, and childAt takes
 * one off.
 */
#include "ui/steps/StepTableAccessible.h"

#include <QAccessibleTableCellInterface>

#include "ui/steps/StepTable.h"

namespace {

// Holds only a position and a pointer back to the table's interface, which must outlive the cell;
// text and rectangle are asked of that interface.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(StepTableAccessible* table, int row, int column)
        : table_(table), row_(row), column_(column) {}

    bool isValid() const override { return table_->isValid() && table_->Holds(row_, column_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_->window(); }
    QAccessibleInterface* parent() const override { return table_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override {
        // Table() dereferences the widget, so a cell whose widget is gone has to leave before the
        // calls below.
        if (!isValid()) {
            return {};
        }
        switch (type) {
            case QAccessible::Name:
                return table_->Table().BoxText(row_ + 1, column_ + 1);
            case QAccessible::Description:
                return table_->CellName(row_, column_);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return isValid() ? table_->CellRect(row_, column_) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    // The static_cast moves the pointer to the second base class; once it is a void pointer, no
    // caller could make that adjustment.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    int columnExtent() const override { return 1; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int rowExtent() const override { return 1; }
    bool isSelected() const override { return false; }
    QAccessibleInterface* table() const override { return table_; }

private:
    StepTableAccessible* table_;
    int row_;
    int column_;
};

// Null for an object of another class lets Qt go on to its other factories.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* table = qobject_cast<StepTable*>(object);
    return table ? new StepTableAccessible(table) : nullptr;
}

}  // namespace

void InstallStepTableAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

StepTableAccessible::StepTableAccessible(StepTable* table)
    : QAccessibleWidget(table, QAccessible::Table) {}

StepTableAccessible::~StepTableAccessible() {
    // The cells point back to this object, so none may stay registered after it.
    for (const auto& [cell, id] : cells_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

// The cast holds because the constructor takes nothing but a StepTable. The widget must still
// exist.
const StepTable& StepTableAccessible::Table() const {
    return *static_cast<const StepTable*>(widget());
}

void* StepTableAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString StepTableAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Name) {
        const int n = Table().Rows();
        return QStringLiteral("Magisches Quadrat %1 × %1, %2 von %3 Zahlen gesetzt")
            .arg(n)
            .arg(Table().Shown())
            .arg(n * n);
    }
    return QAccessibleWidget::text(type);
}

int StepTableAccessible::rowCount() const {
    return Table().Size();
}

int StepTableAccessible::columnCount() const {
    return Table().Size();
}

bool StepTableAccessible::Holds(int row, int column) const {
    return row >= 0 && row < rowCount() && column >= 0 && column < columnCount();
}

// Names a box by where it lies, each test relying on the ones before having failed. With n = 5,
// (1, 2) is a number in "Zeile 2, Spalte 3", (1, 5) the sum of row 2, (5, 2) the sum of column 3,
// and (5, 5) the diagonal's.
QString StepTableAccessible::CellName(int row, int column) const {
    const int n = Table().Rows();
    QString text = Table().BoxText(row + 1, column + 1);
    if (text.isEmpty()) {
        text = QStringLiteral("leer");
    }
    if (row < n && column < n) {
        return QStringLiteral("Zeile %1, Spalte %2: %3").arg(row + 1).arg(column + 1).arg(text);
    }
    if (row < n) {
        return QStringLiteral("Summe der Zeile %1: %2").arg(row + 1).arg(text);
    }
    if (column < n) {
        return QStringLiteral("Summe der Spalte %1: %2").arg(column + 1).arg(text);
    }
    return QStringLiteral("Summe der Hauptdiagonale: %1").arg(text);
}

QRect StepTableAccessible::CellRect(int row, int column) const {
    const QRect box = Table().BoxRect(row + 1, column + 1);
    // Accessibility works in screen coordinates, so the corner is mapped; the size stays as it is.
    return QRect(Table().mapToGlobal(box.topLeft()), box.size());
}

QString StepTableAccessible::rowDescription(int row) const {
    if (!Holds(row, 0)) {
        return {};
    }
    // The last row holds the sums of the columns, the last column those of the rows.
    return row < Table().Rows() ? QStringLiteral("Zeile %1").arg(row + 1)
                                : QStringLiteral("Spaltensummen");
}

QString StepTableAccessible::columnDescription(int column) const {
    if (!Holds(0, column)) {
        return {};
    }
    return column < Table().Rows() ? QStringLiteral("Spalte %1").arg(column + 1)
                                   : QStringLiteral("Zeilensummen");
}

QAccessibleInterface* StepTableAccessible::cellAt(int row, int column) const {
    if (!Holds(row, column)) {
        return nullptr;
    }
    auto found = cells_.find({row, column});
    if (found == cells_.end()) {
        // Registering hands the cell to Qt's cache; the stored id finds the same cell again at the
        // next call. The const_cast is needed because this method is const while the cell keeps a
        // plain pointer.
        auto* cell = new CellAccessible(const_cast<StepTableAccessible*>(this), row, column);
        found =
            cells_.emplace(std::pair{row, column}, QAccessible::registerAccessibleInterface(cell))
                .first;
    }
    return QAccessible::accessibleInterface(found->second);
}

int StepTableAccessible::childCount() const {
    return rowCount() * columnCount();
}

QAccessibleInterface* StepTableAccessible::child(int index) const {
    const int columns = columnCount();
    // Children count row by row. With n = 5 there are 6 columns, so index 8 is row 1, column 2;
    // indexOfChild turns that back into 1 · 6 + 2 = 8.
    return index >= 0 && index < childCount() ? cellAt(index / columns, index % columns) : nullptr;
}

int StepTableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // The cast below is valid only for a cell of this very table, which the role and the parent
    // establish.
    if (child == nullptr || child->role() != QAccessible::Cell || child->parent() != this) {
        return -1;
    }
    const auto* cell = static_cast<const CellAccessible*>(child);
    return cell->isValid() ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
}

QAccessibleInterface* StepTableAccessible::childAt(int x, int y) const {
    const WalkCell box = Table().BoxAt(Table().mapFromGlobal(QPoint(x, y)));
    // Outside the table BoxAt gives row 0, which stands for no cell.
    return box.row > 0 ? cellAt(box.row - 1, box.column - 1) : nullptr;
}
