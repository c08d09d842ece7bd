// The program's messages on standard error: one line each, whatever the texts in them hold.
#pragma once

#include <string>
#include <string_view>

// text with every control character written out, so that it shows as one line and the terminal
// takes none of it as a command: "\0", "\t", "\n", "\r", "\e" for those, "\xHH" for the others
// and DEL, "\u00HH" for the C1 controls in UTF-8, and a backslash as "\\".
std::string Escaped(std::string_view text);

// Writes "zifferon: ", text escaped and a newline to standard error, and flushes it.
void SayError(std::string_view text);

// What an errno of writing a file means, in a few words: "the folder does not exist", "that is
// a folder", or the system's own text.
std::string FileReason(int error);
