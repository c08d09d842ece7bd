// Whether the program can open its window at all, checked before the GUI toolkit starts (which
// would otherwise abort with a long report).
#pragma once

#include <string>

// Empty when a display is at hand; otherwise one line that says what is missing.
std::string MissingDisplay();
