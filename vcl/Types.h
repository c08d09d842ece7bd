// Basic types shared by the window layer: its string type, colours and alignments.
#pragma once

#include <QString>

// The layer's text type. Captions and drawn texts are Unicode.
using String = QString;

// Colours a form and its canvas can use. The system colours follow the desktop's palette.
enum TColor {
    clBlack,
    clWhite,
    clBtnFace,     // the desktop palette's window colour
    clWindowText,  // the desktop palette's window-text colour
};

// How a control is placed inside its parent.
enum TAlign {
    alNone,   // at its Left and Top, with its own Width and Height
    alRight,  // keeps its width, fills the parent's height at its right edge, follows resizes
};
