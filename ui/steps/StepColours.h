// The colours of the step table, taken from the window's palette: plain cells in the palette's
// base and text colours, and the marks and run colours in light tones under a light palette and
// dark ones under a dark palette. Every fill comes with the text colour that reads best on it,
// so that a number keeps a contrast of at least 4.5 : 1 against its cell.
#pragma once

#include <QColor>
#include <QPalette>
#include <array>

struct CellColours {
    QColor fill;
    QColor text;
};

struct StepColours {
    static constexpr int RunColourCount = 4;

    CellColours plain;                             // an empty or a filled cell without a mark
    CellColours sum;                               // a sum at the table's edge
    CellColours current;                           // the number just placed
    CellColours taken;                             // the cell found taken by that step
    QColor currentFrame;                           // the frame around the number just placed
    QColor takenFrame;                             // the frame around the cell found taken
    QColor grid;                                   // the lines between the cells
    std::array<CellColours, RunColourCount> runs;  // run k takes runs[k % RunColourCount]
};

StepColours ColoursFor(const QPalette& palette);

// The contrast ratio of two colours by their relative luminance, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);
