// The program's standard streams: opened when closed at start, and written with every write
// checked.
#pragma once

#include <string_view>

// Opens each of the standard file descriptors 0, 1 and 2 that is closed on /dev/null, so that
// no file or connection opened later takes its number (the first warning printed would go into
// it).
void OpenClosedStandardStreams();

// Writes an answer to the command line (what names it: "help", "version") to standard output
// and flushes it. When that fails, for instance on a full disk, one line on standard error says
// so ("zifferon: cannot write the help: No space left on device") and the result is false, so
// that a script never takes a missing answer for one.
bool PrintAnswer(const char* answer, const char* what);

// Writes all of bytes to standard output (descriptor 1, unbuffered), through short writes and
// interruptions; 0 when everything is written, otherwise the errno of the write that failed
// (EPIPE when the reader has gone, which needs SIGPIPE ignored).
int WriteToStandardOutput(std::string_view bytes);
