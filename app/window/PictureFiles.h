// The window's picture files for the command line: each made by the main window itself, built
// from its description on an offscreen platform, exactly as its "Speichern unter …" makes them.
#pragma once

#include <string>

#include "app/cli/OutputFormat.h"
#include "app/cli/WorksheetLine.h"

// The picture file (PNG, SVG or PDF) of the square of this order and start number, as the
// window's "Speichern unter …" writes it, into bytes; false, with an English reason, when it
// cannot be made (a PictureMaker, app/cli/SquareOutput.h). The first call starts Qt on the
// offscreen platform, with the settings a caller's environment could give Qt (platform, theme,
// style, scaling, font resolution) taken out first, and creates the window, which every further
// call reuses.
bool MakePicture(OutputFormat format, int order, int start, std::string& bytes,
                 std::string& reason);

// The worksheet's PDF file, as the window's "Arbeitsblatt …" saves it, into bytes (a
// WorksheetMaker, app/cli/WorksheetLine.h); Qt starts as for MakePicture.
bool MakeWorksheet(const WorksheetLine& line, std::string& bytes, std::string& reason);
