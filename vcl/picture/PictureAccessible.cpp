/*
 * Answers screen reader queries about a PictureView from the PictureTable that the view holds at
 * that moment. A factory registered with Qt makes one PictureAccessible per view; that object
 * passes counts, names and boxes on from the table and hands out cell objects, which store just a
 * row, a column and a pointer back to it. Holds is the shared guard: it checks a position against
 * the current counts before the table is read for it. Cells are registered with Qt on first
 * request, and their ids are kept for later requests and for deletion.
 */
#include "vcl/picture/PictureAccessible.h"

#include <QAccessibleTableCellInterface>

#include "vcl/picture/PictureView.h"

namespace vcl {
namespace {

// One cell of the table, read from the table's PictureTable whenever asked.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellAccessible(PictureAccessible* table, TableCell cell) : table_(table), cell_(cell) {}

    // Validity follows the table as it is now: a cell made for row 5 turns invalid when the table
    // shrinks to 3 rows, and valid again when it grows back. The table's own isValid comes first,
    // because Holds reads through the view.
    bool isValid() const override { return table_->isValid() && table_->Holds(cell_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_->window(); }
    QAccessibleInterface* parent() const override { return table_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text type) const override {
        // A valid cell implies a PictureTable is set, since without one the counts are 0 and Holds
        // is false; the calls below rely on that.
        if (!isValid()) {
            return {};
        }
        switch (type) {
            case QAccessible::Name:
                return table_->Table()->CellText(cell_);
            case QAccessible::Description:
                return table_->Table()->CellDescription(cell_);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return isValid() ? table_->CellRect(cell_) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invalid = !isValid();
        return state;
    }
    // The cast matters: the result is a void pointer, and the cell interface is a second base
    // class at its own address within the object, so a plain this would point at the wrong part.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cell_.column; }
    int rowIndex() const override { return cell_.row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return table_; }

private:
    PictureAccessible* table_;
    TableCell cell_;
};

// Qt offers each object it needs an interface for; null for other classes lets it go on to its
// other factories.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* view = qobject_cast<PictureView*>(object);
    return view ? new PictureAccessible(view) : nullptr;
}

}  // namespace

void InstallPictureAccessibility() {
    // A local static is initialised once, however many views are constructed, so the factory is
    // not registered twice.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

PictureAccessible::PictureAccessible(PictureView* view)
    : QAccessibleWidget(view, QAccessible::Table) {}

PictureAccessible::~PictureAccessible() {
    // Cells have no QObject whose end would remove them from Qt's registry, and they point back to
    // this object, so they have to go with it.
    for (const auto& [cell, id] : cells_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

PictureView* PictureAccessible::View() const {
    return static_cast<PictureView*>(widget());
}

const PictureTable* PictureAccessible::Table() const {
    return View()->Table();
}

void* PictureAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString PictureAccessible::text(QAccessible::Text type) const {
    const PictureTable* table = Table();
    if (table != nullptr && type == QAccessible::Name) {
        return table->Name();
    }
    if (table != nullptr && type == QAccessible::Description) {
        return table->Description();
    }
    return QAccessibleWidget::text(type);
}

int PictureAccessible::rowCount() const {
    return Table() ? Table()->RowCount() : 0;
}

int PictureAccessible::columnCount() const {
    return Table() ? Table()->ColumnCount() : 0;
}

// True implies that Table() is not null, because both counts are 0 without a table. Callers use
// this as their null check too.
bool PictureAccessible::Holds(TableCell cell) const {
    return cell.row >= 0 && cell.row < rowCount() && cell.column >= 0 &&
           cell.column < columnCount();
}

// Needs a cell that Holds accepts. The box goes from record to widget pixels under the zoom, then
// its corner to the screen: at 200 % a 30 by 40 box at (10, 20) becomes 60 by 80 at (20, 40) in
// the widget.
QRect PictureAccessible::CellRect(TableCell cell) const {
    const PictureView* view = View();
    const QRect box = view->FromRecord(Table()->CellBox(cell));
    return QRect(view->widget()->mapToGlobal(box.topLeft()), box.size());
}

QString PictureAccessible::rowDescription(int row) const {
    return Holds({row, 0}) ? Table()->RowName(row) : QString();
}

QString PictureAccessible::columnDescription(int column) const {
    return Holds({0, column}) ? Table()->ColumnName(column) : QString();
}

QAccessibleInterface* PictureAccessible::cellAt(int row, int column) const {
    if (!Holds({row, column})) {
        return nullptr;
    }
    auto found = cells_.find({row, column});
    if (found == cells_.end()) {
        // Registering hands the new cell to Qt, which deletes it through its id; the map keeps the
        // id and no pointer. The const_cast is needed because a cell returns this object as its
        // non-const parent.
        auto* cell = new CellAccessible(const_cast<PictureAccessible*>(this), {row, column});
        found =
            cells_.emplace(std::pair{row, column}, QAccessible::registerAccessibleInterface(cell))
                .first;
    }
    return QAccessible::accessibleInterface(found->second);
}

int PictureAccessible::childCount() const {
    return rowCount() * columnCount();
}

QAccessibleInterface* PictureAccessible::child(int index) const {
    const int columns = columnCount();
    // Children count row by row: with 4 columns, index 6 is row 1, column 2. The range test also
    // keeps the division from meeting 0 columns, as childCount is then 0.
    return index >= 0 && index < childCount() ? cellAt(index / columns, index % columns) : nullptr;
}

int PictureAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // The role and the parent are checked before the downcast below, which is valid just for cells
    // made by cellAt of this table.
    if (child == nullptr || child->role() != QAccessible::Cell || child->parent() != this) {
        return -1;
    }
    const auto* cell = static_cast<const CellAccessible*>(child);
    return cell->isValid() ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
}

QAccessibleInterface* PictureAccessible::childAt(int x, int y) const {
    const PictureView* view = View();
    if (Table() == nullptr) {
        return nullptr;
    }
    const QPoint inPicture = view->widget()->mapFromGlobal(QPoint(x, y));
    // The point goes from screen to widget to record coordinates, the reverse of CellRect; a spot
    // outside the cells' boxes gives null.
    const std::optional<TableCell> cell = Table()->CellAt(view->ToRecord(inPicture));
    return cell ? cellAt(cell->row, cell->column) : nullptr;
}

}  // namespace vcl
