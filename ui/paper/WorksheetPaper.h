// Worksheets on paper: pages of puzzles, 1, 2 or 4 a page, each page with its heading and lines
// for the pupil's name and the date, each puzzle with its label and what to do; then, when
// asked for, the answer key on pages of its own, one solution per label.
#pragma once

#include <QString>
#include <vector>

#include "square/puzzles/Worksheet.h"
#include "ui/paper/PaperContent.h"

struct WorksheetLayout {
    int perPage = 1;  // 1, 2 or 4
    QString heading = QStringLiteral("Magisches Quadrat");
    bool key = true;
};

class WorksheetPaper : public PaperContent {
public:
    WorksheetPaper(std::vector<Puzzle> puzzles, WorksheetLayout layout);

    // "Trage die Zahlen 1 bis 25 ein; jede Zeile, jede Spalte und beide Diagonalen ergeben 65"
    static QString Task(const Puzzle& puzzle);

    const QString& Heading() const { return layout_.heading; }
    int PuzzlePages() const;

    QPageLayout::Orientation Orientation() const override { return QPageLayout::Portrait; }
    int PageCount(QSizeF page) const override;
    void PaintPage(PaperPen& pen, QSizeF page, int index) const override;

private:
    void PaintPuzzle(PaperPen& pen, const Puzzle& puzzle, const QRectF& slot, bool key) const;

    std::vector<Puzzle> puzzles_;
    WorksheetLayout layout_;
};
