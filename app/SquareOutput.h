// Writing the squares a command line asks for: to standard output, into one file, or into a
// file a square named by a pattern.
#pragma once

#include <string>

#include "app/CommandLine.h"

// Writes every square of line (action Squares), ascending by order and then by start number,
// and returns the exit status: 0 when all is written; 1, with one line on standard error that
// names the file (or standard output) and the reason, when a write failed or a picture could
// not be made; 1 without a line when the reader of standard output has gone; 2 when a picture
// would go to a terminal. Between two squares in one stream there is one empty line.
int WriteSquares(const CommandLine& line);

// The file name of the square of order n and start number s: pattern with every "{n}" and
// "{s}" replaced by the numbers.
std::string SquareFileName(const std::string& pattern, int n, int s);
