// zifferon --check FILE: reads a square from a file or standard input, checks it and says in
// English what holds and what does not.
#pragma once

#include <string>

#include "square/check/SquareCheck.h"
#include "square/check/SquareText.h"

// The report of a square read from text: the verdict, the constant, every line whose sum is
// not the expected one, every sum of the program's table that is wrong, the missing and the
// repeated numbers, and the properties that hold; one item a line.
std::string CheckReport(const SquareText& read, const SquareCheck& check);

// Checks the square in the file (standard input for "-") and prints its report; returns the
// exit status: 0 for a magic square (in the program's table, with every sum right), 1 for
// anything else (or when the report cannot be written), 2 when the file cannot be read or holds no
// square, with one line on standard error that names the file and the place of the fault.
int CheckSquareFile(const std::string& file);
