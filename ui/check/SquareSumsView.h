// The checked square drawn as a table: its numbers, each row's sum to the right, each column's
// sum below, the main diagonal's sum in the bottom right corner and the anti-diagonal's in the
// bottom left. A sum that fails is drawn on a red ground, framed and with a "≠" before it, so
// that it shows without colour too; its tooltip and the screen reader's description say what
// it is and what it should be.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "square/check/SquareCheck.h"

class SquareSumsView : public QWidget {
    Q_OBJECT

public:
    explicit SquareSumsView(QWidget* parent = nullptr);

    // Shows the square and its check; an empty grid shows nothing.
    void Show(const NumberGrid& grid, const SquareCheck& check);
    void Clear();

    QSize sizeHint() const override;

    // What a box of the table shows, for the tooltip: "Zeile 2, Spalte 3: 7" or
    // "Summe der Zeile 4: 64, erwartet 65"; empty outside the table. Table rows and columns
    // count from 0; column -1 is the anti-diagonal's box.
    QString BoxText(int row, int column) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The line whose sum a box holds, if it holds one.
    std::optional<SquareLine> SumLine(int row, int column) const;
    std::int64_t SumOf(const SquareLine& line) const;
    QRect BoxRect(int row, int column) const;
    void UpdateSize();

    NumberGrid grid_;
    SquareCheck check_;
    int boxWidth_ = 0;
    int boxHeight_ = 0;
};
