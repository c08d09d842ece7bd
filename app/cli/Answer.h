// What both programs answer without the window: --help, --version, a refused line, squares
// and the check of a square.
#pragma once

#include <optional>

#include "app/cli/CommandLine.h"
#include "app/cli/SquareOutput.h"

// Answers the line and returns the exit status; nothing when the line asks for the window, or
// for pictures while makePicture is empty, or for a worksheet while makeWorksheet is empty
// (zifferon leaves them to the window program).
std::optional<int> Answer(const CommandLine& line, PictureMaker makePicture,
                          WorksheetMaker makeWorksheet = nullptr);
