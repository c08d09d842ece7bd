// Reading the options of a worksheet from the command line.
#pragma once

#include "app/cli/CommandLine.h"

// True when the arguments ask for a worksheet: --worksheet before any "--".
bool AsksForWorksheet(int argc, const char* const* argv);

// Reads --worksheet with --order (odd, 3 to 15, default 5), --start (1 to 50, default 1),
// --variants (1 to 40, default 1), --difficulty (leicht, mittel, schwer; default mittel),
// --per-page (1, 2 or 4; default 1), --seed (a number, default 1), --no-key, --heading TEXT
// and --output FILE (needed). Refuses, as ParseCommandLine does, an unknown option, a stray
// argument, a value that is missing, malformed or out of bounds, and a repeated option.
CommandLine ParseWorksheetLine(int argc, const char* const* argv);
