// The window's picture files for the command line: each made by the main window itself, built
// from its description on an offscreen platform, exactly as its "Speichern unter …" makes them.
#pragma once

#include <string>

#include "app/OutputFormat.h"

// WindowModule::makePicture (app/WindowModule.h). The first call starts Qt on the offscreen
// platform, with the settings a caller's environment could give Qt (platform, theme, style,
// scaling, font resolution) taken out first, and creates the window, which every further call
// reuses.
bool MakePicture(OutputFormat format, int order, int start, std::string& bytes,
                 std::string& reason);
