// The table of the step window, painted from the walk: the cells of the first k steps hold
// their numbers, the number just placed is marked, and so is the cell its step found taken; run
// colours, when switched on, colour each run of n numbers. Once the walk is complete, the last
// column holds each row's sum, the last row each column's, and the corner the main diagonal's.
// The table fills the widget: n + 1 boxes across its shorter side, numbers sized to fit.
#pragma once

#include <QFont>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "square/SiameseWalk.h"
#include "ui/steps/StepColours.h"

class StepTable : public QWidget {
    Q_OBJECT

public:
    StepTable(int rows, std::int32_t startNumber, QWidget* parent = nullptr);

    int Rows() const { return rows_; }
    const std::vector<WalkStep>& Steps() const { return steps_; }

    // The steps shown, from 0 (an empty table) to n².
    int Shown() const { return shown_; }
    void SetShown(int count);
    bool Complete() const { return shown_ == static_cast<int>(steps_.size()); }

    bool RunColours() const { return runColours_; }
    void SetRunColours(bool on);

    // Table boxes, counted from 1 to n + 1 (row n + 1 and column n + 1 hold the sums).
    int Size() const { return rows_ + 1; }
    // What a box shows, as text: its number, its sum, or nothing.
    QString BoxText(int row, int column) const;
    // The box's rectangle in the widget.
    QRect BoxRect(int row, int column) const;
    // The box at a point of the widget; {0, 0} outside the table.
    WalkCell BoxAt(QPoint point) const;
    // The size of a box in pixels, and the pixel size of the numbers' font.
    QSize BoxSize() const { return QSize(boxWidth_, boxHeight_); }
    int NumberPixelSize() const { return numberFont_.pixelSize(); }

    // True once the widget has painted the current state; a player waits for it before the
    // next step, so that no step goes unseen.
    bool Painted() const { return painted_; }

    // The sums of the finished square: a row, a column, the main and the other diagonal.
    std::int64_t RowSum(int row) const;
    std::int64_t ColumnSum(int column) const;
    std::int64_t DiagonalSum() const;
    std::int64_t AntiDiagonalSum() const;

    QSize sizeHint() const override;

signals:
    void ShownChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The step that fills a cell of the square, from 0.
    int StepAt(int row, int column) const {
        return stepAt_[static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(rows_) +
                       static_cast<std::size_t>(column - 1)];
    }
    CellColours BoxColours(int row, int column) const;
    // The boxes a change of the last step shown repaints: the step's cell and its taken cell.
    void UpdateMarks(int count);
    void FitBoxes();

    int rows_;
    std::vector<WalkStep> steps_;
    std::vector<int> stepAt_;
    int shown_ = 0;
    bool runColours_ = false;
    bool painted_ = false;
    StepColours colours_;
    int boxWidth_ = 1;
    int boxHeight_ = 1;
    QPoint origin_;
    QFont numberFont_;
    QFont sumFont_;
};
