// A worksheet from the command line (zifferon --worksheet ...): what it asks for, and writing
// its PDF file, which the window program makes.
#pragma once

#include <string>

#include "square/puzzles/Worksheet.h"

struct WorksheetLine {
    WorksheetRequest request;
    int perPage = 1;
    std::string heading = "Magisches Quadrat";
    bool key = true;
    std::string output;  // the PDF file, "-" for standard output
};

// Makes the worksheet's PDF file into bytes; false, with an English reason, when it cannot.
using WorksheetMaker = bool (*)(const WorksheetLine& line, std::string& bytes, std::string& reason);

// Makes the worksheet with makeWorksheet and writes it atomically to line.output, or to
// standard output for "-"; returns the exit status: 0 when written, 1 with one line on standard
// error that names the file and the reason when it could not be made or written, 2 when standard
// output is a terminal.
int WriteWorksheet(const WorksheetLine& line, WorksheetMaker makeWorksheet);
