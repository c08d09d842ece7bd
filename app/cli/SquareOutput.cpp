/*
 * Builds the squares of a command line one after another, turns them into text or picture bytes
 * and writes them out. Run walks the orders and start numbers and calls Make for each pair. With
 * {n} or {s} in the output name the bytes go through WriteFile at once, a file per square;
 * otherwise they gather in stream_, which Flush sends to standard output in pieces or WriteFile
 * stores as one file at the end. The first failure ends the run.
 */
#include "app/cli/SquareOutput.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "app/cli/Messages.h"
#include "app/cli/StandardStreams.h"
#include "files/AtomicFile.h"
#include "square/MagicSquare.h"
#include "table/SquareTable.h"
#include "table/TableText.h"

namespace {

// Standard output is written in pieces of about this size.
constexpr std::size_t kOutputPiece = std::size_t{256} * 1024;

class Writer {
public:
    Writer(const CommandLine& line, PictureMaker makePicture)
        : line_(line), makePicture_(makePicture) {}

    int Run() {
        const bool pattern = line_.output.find("{n}") != std::string::npos ||
                             line_.output.find("{s}") != std::string::npos;
        // Checked before a square is built, and the one case that returns 2. Standard output sent
        // into a pipe or a file passes.
        if (line_.output.empty() && IsPicture(line_.format) && isatty(STDOUT_FILENO) == 1) {
            SayError(
                "a " + std::string(FormatName(line_.format)) +
                " picture does not go to a terminal: give --output FILE, or send it into a pipe "
                "or a file");
            return 2;
        }
        std::string bytes;
        bool first = true;
        // The step of 2 keeps the parity of the first order, so the range must start at an odd
        // number: 3 to 8 gives 3, 5 and 7.
        for (int n = line_.orders.first; n <= line_.orders.last; n += 2) {
            for (int s = line_.starts.first; s <= line_.starts.last; ++s) {
                // Hangs on first and not on stream_ being empty, because Flush may have cleared
                // stream_ since the last square and the separator is still due.
                if (!pattern && !first) {
                    stream_ += '\n';
                }
                first = false;
                // Make appends, so bytes has to be cleared after each file, or the next file would
                // hold the earlier squares too. When a later square fails, files already written
                // from the pattern stay.
                if (!Make(n, s, pattern ? bytes : stream_)) {
                    return 1;
                }
                if (pattern) {
                    if (!WriteFile(SquareFileName(line_.output, n, s), bytes)) {
                        return 1;
                    }
                    bytes.clear();
                } else if (line_.output.empty() && stream_.size() >= kOutputPiece && !Flush()) {
                    return 1;
                }
            }
        }
        if (pattern) {
            return 0;
        }
        if (line_.output.empty()) {
            return Flush() ? 0 : 1;
        }
        // A single file is written last and in one go, so a square that cannot be made leaves the
        // file untouched.
        return WriteFile(line_.output, stream_) ? 0 : 1;
    }

private:
    // Appends the square of order n and start number s, in the line's format, to bytes.
    bool Make(int n, int s, std::string& bytes) {
        // square_ is used again for each square, so both numbers must be set before BuildSquare.
        square_.Rows = n;
        square_.StartNumber = s;
        square_.BuildSquare();
        switch (line_.format) {
            case OutputFormat::Tsv:
                bytes += TableAsTabText(SquareTable(square_));
                return true;
            case OutputFormat::Csv:
                bytes += TableAsCsv(SquareTable(square_));
                return true;
            case OutputFormat::Html:
                bytes += TableAsHtml(SquareTable(square_));
                return true;
            default:
                break;
        }
        // Stands as the reason when makePicture_ is null; a maker that fails can put its own in
        // its place.
        std::string error = "the picture formats are the window program's";
        std::string picture;
        if (makePicture_ == nullptr || !makePicture_(line_.format, n, s, picture, error)) {
            SayError("cannot make the " + std::string(FormatName(line_.format)) +
                     " picture of order " + std::to_string(n) + " from " + std::to_string(s) +
                     ": " + error);
            return false;
        }
        bytes += picture;
        return true;
    }

    bool WriteFile(const std::string& path, std::string_view bytes) {
        if (const int error = WriteFileAtomically(path, bytes); error != 0) {
            SayError("cannot write '" + path + "': " + FileReason(error));
            return false;
        }
        return true;
    }

    // Writes what is gathered to standard output.
    bool Flush() {
        const int error = WriteToStandardOutput(stream_);
        // Emptied even after a failed write: Run stops on a failure and does not send the bytes
        // again.
        stream_.clear();
        if (error == EPIPE) {
            return false;  // the reader has what it wanted
        }
        if (error != 0) {
            SayError("cannot write to standard output: " + std::string(std::strerror(error)));
            return false;
        }
        return true;
    }

    // Held by reference, so the CommandLine must outlive the Writer; WriteSquares uses up its
    // Writer within one expression.
    const CommandLine& line_;
    const PictureMaker makePicture_;
    MagicSquare square_;
    std::string stream_;  // the squares gathered for one stream, not written yet
};

}  // namespace

int WriteSquares(const CommandLine& line, PictureMaker makePicture) {
    return Writer(line, makePicture).Run();
}
