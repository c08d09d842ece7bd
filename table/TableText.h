// The square's table as text for other programs: tab-separated for the clipboard (a spreadsheet
// pastes it as the same table), comma-separated for a CSV file, and as an HTML table for word
// processors. Every form has one line or table row per table row: the row's n numbers and its
// sum, then the n column sums and the main diagonal's sum. Plain C++ without Qt, so that the
// command line makes the same bytes as the window without starting Qt.
#pragma once

#include <string>

#include "table/SquareTable.h"

// Numbers separated by tabs, each line ended by "\n".
std::string TableAsTabText(const SquareTable& table);
// Numbers separated by commas, each line ended by "\n".
std::string TableAsCsv(const SquareTable& table);
// An HTML document in UTF-8 holding one <table>; the sums are bold and set apart from the
// numbers by a heavier line, as in the picture. It is well-formed XML as it stands (every element
// closed, the meta element too), so that a strict reader takes it as well as a browser.
std::string TableAsHtml(const SquareTable& table);
