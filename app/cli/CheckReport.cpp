/*
 * Reads a square as text, has it checked and reports the result. CheckSquareFile runs the steps in
 * order: ReadAll fetches the bytes, ReadSquareText makes a grid or a fault of them, CheckSquare
 * judges the grid, and CheckReport builds the whole report as one string before any of it is
 * written. A failure to read or parse ends with status 2 and no report.
 */
#include "app/cli/CheckReport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/cli/Messages.h"
#include "app/cli/StandardStreams.h"

namespace {

// NotMagic leaves the switch for the last return, so each path has a result, and with no default
// label a compiler can warn when a new Verdict isn't handled here.
const char* VerdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::Magic:
            return "magic";
        case Verdict::MagicNotConsecutive:
            return "magic but not consecutive";
        case Verdict::SemiMagic:
            return "semi-magic";
        case Verdict::NotMagic:
            break;
    }
    return "not magic";
}

std::string LineName(const SquareLine& line) {
    switch (line.kind) {
        case SquareLine::Kind::Row:
            return "row " + std::to_string(line.index);
        case SquareLine::Kind::Column:
            return "column " + std::to_string(line.index);
        case SquareLine::Kind::MainDiagonal:
            return "main diagonal";
        case SquareLine::Kind::AntiDiagonal:
            break;
    }
    return "anti-diagonal";
}

// Ascending numbers, a run of three or more as "first..last": "3, 5, 8..15".
std::string NumberList(const std::vector<std::int64_t>& numbers) {
    std::string list;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i;
        // Moves j to the last number of the run that starts at i. An equal number ends a run too,
        // so the list has to be strictly ascending for runs to be found whole.
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) {
            ++j;
        }
        list += (list.empty() ? "" : ", ") + std::to_string(numbers[i]);
        if (j >= i + 2) {
            list += ".." + std::to_string(numbers[j]);
        } else {
            // A run of two is not shortened: for 4, 5 only the 4 has been written, and going back
            // to i lets the next round write the 5, which gives "4, 5".
            j = i;
        }
        i = j + 1;
    }
    return list;
}

// All of a file, at most one byte more than the reader takes; the errno of the failure, or 0.
int ReadAll(const std::string& file, std::string& text) {
    const bool standardInput = file == "-";
    const int fd = standardInput ? STDIN_FILENO : open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    int error = 0;
    char buffer[65536];
    // Ends an endless or oversized input once the text is past the limit. A whole buffer is
    // appended at a time, so the text can pass it by up to 65536 bytes, and the result is still 0.
    while (text.size() <= kMaxSquareTextBytes) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before it got any bytes; nothing is lost by trying again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            error = got < 0 ? errno : 0;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
    if (!standardInput) {
        close(fd);
    }
    return error;
}

}  // namespace

std::string CheckReport(const SquareText& read, const SquareCheck& check) {
    std::string report = VerdictText(check.verdict);
    // A magic square under a table whose written sums are not all right is no right table: the
    // verdict says so at once, with the first wrong sum.
    if (check.verdict == Verdict::Magic && !read.wrongSums.empty()) {
        const WrongTableSum& first = read.wrongSums.front();
        report += ", but the written sum of " + LineName(first.line) + " is " +
                  std::to_string(first.written) + ", not " + std::to_string(first.actual);
        // The list isn't empty here, so the subtraction can't wrap. With three wrong sums the line
        // names the first and adds "and 2 more written sums are wrong".
        if (const std::size_t more = read.wrongSums.size() - 1; more > 0) {
            report += ", and " + std::to_string(more) + " more written " +
                      (more == 1 ? "sum is" : "sums are") + " wrong";
        }
    }
    report += "\n";
    report += "constant M = " + std::to_string(check.constant) + "\n";
    // The lines below compare with expected, not with the constant, so it is stated whenever the
    // two differ.
    if (check.expected != check.constant) {
        report += "every row and column: " + std::to_string(check.expected) + "\n";
    }
    for (const LineSum& failing : FailingLines(check)) {
        report += LineName(failing.line) + ": " + std::to_string(failing.sum) + ", expected " +
                  std::to_string(check.expected) + "\n";
    }
    for (const WrongTableSum& wrong : read.wrongSums) {
        report += "sum written for " + LineName(wrong.line) + ": " + std::to_string(wrong.written) +
                  ", its numbers add up to " + std::to_string(wrong.actual) + "\n";
    }
    if (!check.missing.empty()) {
        report += "missing: " + NumberList(check.missing) + "\n";
    }
    if (!check.repeated.empty()) {
        report += "more than once:";
        for (std::size_t i = 0; i < check.repeated.size(); ++i) {
            report += (i > 0 ? ", " : " ") + std::to_string(check.repeated[i].number) + " (" +
                      std::to_string(check.repeated[i].count) + " times)";
        }
        report += "\n";
    }
    if (check.pandiagonal) {
        report += "pandiagonal\n";
    }
    if (check.associative) {
        report += "associative\n";
    }
    return report;
}

int CheckSquareFile(const std::string& file) {
    const std::string name = file == "-" ? "standard input" : file;
    std::string text;
    if (const int error = ReadAll(file, text); error != 0) {
        SayError("cannot read '" + name + "': " + std::strerror(error));
        return 2;
    }
    const SquareText read = ReadSquareText(text);
    if (read.fault) {
        const TextFault& fault = *read.fault;
        const std::string place =
            fault.line > 0 ? ":" + std::to_string(fault.line) + ":" + std::to_string(fault.column)
                           : "";
        SayError(name + place + ": " + FaultText(fault));
        return 2;
    }
    const SquareCheck check = CheckSquare(read.grid);
    const int error = WriteToStandardOutput(CheckReport(read, check));
    if (error != 0) {
        // EPIPE means the reader of the output has gone, which ends the program with status 1 but
        // without a message.
        if (error != EPIPE) {
            SayError(std::string("cannot write to standard output: ") + std::strerror(error));
        }
        return 1;
    }
    // A square that is magic but not consecutive gives 1 as well, and so does a magic one with a
    // wrong written sum.
    return check.verdict == Verdict::Magic && read.wrongSums.empty() ? 0 : 1;
}
