// Writing a file so that it is always either the complete new file or the old one as it was.
// Plain C++ without Qt, so that the command line can write its files the same way.
#pragma once

#include <string>
#include <string_view>

// How the new contents wait for their rename: in a file without a name (O_TMPFILE), which
// nothing can leave behind, where the file system has them, else in a named temporary file that
// is removed when SIGINT, SIGTERM or SIGHUP ends the program. Named is for the tests of that way.
enum class TemporaryFile { Unnamed, Named };

// Writes contents to path: into a new temporary file in the same folder, checking every write,
// then flushed to the disk with fsync and put in place atomically (linked as the new file, or
// renamed over the old one). A path that names a symbolic link replaces the file the link points
// to, and one whose target does not exist yet makes that file; an existing file keeps its
// permissions, a new one gets the usual ones (0666 less the umask). An existing file that its
// user may not write is refused with EACCES, as the shell's ">" refuses it.
//
// Returns 0 when the file is in place, otherwise the errno of the step that failed; then path
// is as it was before (the old file byte for byte, or no file), and no temporary file is left.
int WriteFileAtomically(const std::string& path, std::string_view contents,
                        TemporaryFile temporary = TemporaryFile::Unnamed);

// Writes all of contents to the open file descriptor fd, through short writes and interruptions.
// Returns 0, or the errno of the write that failed (EIO for a write that wrote nothing).
int WriteAll(int fd, std::string_view contents);

// A German sentence that says what an errno from creating, writing or renaming a file means
// for the user, such as "Auf dem Datenträger ist nicht genug Platz." Never empty.
std::string FileErrorText(int error);
