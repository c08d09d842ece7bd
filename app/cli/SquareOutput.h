// Writing the squares a command line asks for: to standard output, into one file, or into a
// file a square named by a pattern.
#pragma once

#include <string>

#include "app/cli/CommandLine.h"

// Makes the picture file of the square of order n and start number s in a picture format into
// bytes; false, with an English reason, when it cannot.
using PictureMaker = bool (*)(OutputFormat format, int n, int s, std::string& bytes,
                              std::string& reason);

// Writes every square of line (action Squares), ascending by order and then by start number,
// and returns the exit status: 0 when all is written; 1, with one line on standard error that
// names the file (or standard output) and the reason, when a write failed or a picture could
// not be made; 1 without a line when the reader of standard output has gone; 2 when a picture
// would go to a terminal. Between two squares in one stream there is one empty line. Pictures
// are made by makePicture, which only the window program has; texts need none.
int WriteSquares(const CommandLine& line, PictureMaker makePicture);
