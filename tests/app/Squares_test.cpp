// Squares without the window, as a script meets them: the command line's good and bad lines
// with their statuses and messages, where the output goes (a terminal, a pipe that closes, a
// full disk), and that a text answer needs no display and maps no Qt library at all.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cctype>
#include <ostream>
#include <string>

#include "support/CaseName.h"
#include "support/RunZifferon.h"

namespace {

// The 3 x 3 square from 1 as the default tab-separated text: three rows, each ending in its sum,
// then a line with the three column sums and the magic sum in the corner. Other tests compare
// whole files and outputs with it, so the final newline counts.
const char* const kMagic3 = "8\t1\t6\t15\n3\t5\t7\t15\n4\t9\t2\t15\n15\t15\t15\t15\n";
// The same square from 2. Each cell is one higher than in kMagic3, so each sum of three cells
// rises by 3, from 15 to 18.
const char* const kMagic3From2Csv = "9,2,7,18\n4,6,8,18\n5,10,3,18\n18,18,18,18\n";

// One command line and what it must answer. Both outputs are compared in full, so an empty string
// demands silence on that stream and is not a wildcard.
struct LineCase {
    QStringList arguments;
    int status;
    QByteArray out;  // the whole of standard output
    QByteArray err;  // the whole of standard error
};

// googletest finds this overload by the argument's type, so it must stay in the namespace of
// LineCase. A failing case then shows the command line to retype instead of a dump of the struct.
void PrintTo(const LineCase& c, std::ostream* out) {
    *out << c.arguments.join(' ').toStdString();
}

class Line : public testing::TestWithParam<LineCase> {};

// The three checks are EXPECTs, so a wrong status does not hide the message that explains it. The
// bytes become std::string because googletest prints those as readable text, with a line by line
// difference.
TEST_P(Line, AnswersWithItsStatusAndMessage) {
    const ZifferonResult result = RunZifferon(GetParam().arguments);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(result.out.toStdString(), GetParam().out.toStdString());
    EXPECT_EQ(result.err.toStdString(), GetParam().err.toStdString());
}

// The exact standard error of a refused line: program name, message and one newline. Since the
// cases compare the whole stream, a second line or a missing newline fails them.
QByteArray Refused(const char* line) {
    return QByteArray("zifferon: ") + line + "\n";
}

// Good lines end with 0. Refused ones end with 2 and leave standard output empty, so a script
// never takes half an answer for a square. The case names are made from the joined arguments, and
// googletest needs them distinct within the suite, so two cases must not have arguments that
// TestName turns into the same name.
INSTANTIATE_TEST_SUITE_P(
    Squares, Line,
    testing::Values(
        // Good lines.
        LineCase{{"--order", "3"}, 0, kMagic3, ""},
        LineCase{{"--order=3", "--start=2", "--format=csv"}, 0, kMagic3From2Csv, ""},
        LineCase{{"--format", "CSV", "--start", "2", "--order", "3"}, 0, kMagic3From2Csv, ""},
        LineCase{{"--order", "3", "--output", "-", "--"}, 0, kMagic3, ""},
        LineCase{{"--order", "3", "--output", "/dev/stdout"}, 0, kMagic3, ""},
        LineCase{
            {"--order", "3..3", "--start", "1..2"},
            0,
            QByteArray(kMagic3) + "\n" + "9\t2\t7\t18\n4\t6\t8\t18\n5\t10\t3\t18\n18\t18\t18\t18\n",
            ""},
        // Bad numbers and ranges.
        LineCase{{"--order", "50"},
                 2,
                 "",
                 Refused("--order must be an odd number from 3 to 49, got 50")},
        LineCase{
            {"--order", "4"}, 2, "", Refused("--order must be an odd number from 3 to 49, got 4")},
        LineCase{
            {"--order", "1"}, 2, "", Refused("--order must be an odd number from 3 to 49, got 1")},
        LineCase{{"--order", "x"},
                 2,
                 "",
                 Refused("--order must be an odd number from 3 to 49, got 'x'")},
        LineCase{
            {"--order="}, 2, "", Refused("--order must be an odd number from 3 to 49, got ''")},
        LineCase{{"--order", "+3"},
                 2,
                 "",
                 Refused("--order must be an odd number from 3 to 49, got '+3'")},
        LineCase{{"--order", "3", "--start", "0"},
                 2,
                 "",
                 Refused("--start must be a number from 1 to 50, got 0")},
        LineCase{{"--order", "3", "--start", "51"},
                 2,
                 "",
                 Refused("--start must be a number from 1 to 50, got 51")},
        LineCase{{"--order", "3.."},
                 2,
                 "",
                 Refused("--order must be a range A..B of odd numbers from 3 to 49, got '3..'")},
        LineCase{{"--order", "..9"},
                 2,
                 "",
                 Refused("--order must be a range A..B of odd numbers from 3 to 49, got '..9'")},
        LineCase{{"--order", "3..x"},
                 2,
                 "",
                 Refused("--order must be a range A..B of odd numbers from 3 to 49, got '3..x'")},
        LineCase{{"--order", "3..51"},
                 2,
                 "",
                 Refused("--order must be a range A..B of odd numbers from 3 to 49, got '3..51'")},
        LineCase{{"--order", "3", "--start", "0..5"},
                 2,
                 "",
                 Refused("--start must be a range A..B of numbers from 1 to 50, got '0..5'")},
        LineCase{{"--order", "5..3"},
                 2,
                 "",
                 Refused("--order range '5..3' is empty: its first number is above its last")},
        LineCase{{"--order", "3", "--start", "2..1"},
                 2,
                 "",
                 Refused("--start range '2..1' is empty: its first number is above its last")},
        // Bad options and arguments.
        LineCase{{"--order"}, 2, "", Refused("--order needs a value (see zifferon --help)")},
        LineCase{{"--order", "3", "--format", "jpg"},
                 2,
                 "",
                 Refused("--format must be one of tsv, csv, html, png, svg, pdf, got 'jpg'")},
        LineCase{{"--order", "3", "--order", "5"}, 2, "", Refused("--order is given twice")},
        LineCase{{"--order", "3", "--output="},
                 2,
                 "",
                 Refused("--output must name a file, or - for standard output, got ''")},
        LineCase{{"--order", "3", "--frobnicate"},
                 2,
                 "",
                 Refused("unknown argument '--frobnicate' (see zifferon --help)")},
        LineCase{
            {"--order", "3", "7"}, 2, "", Refused("unexpected argument '7' (see zifferon --help)")},
        LineCase{{"--order", "3", "--", "--start"},
                 2,
                 "",
                 Refused("unexpected argument '--start' (see zifferon --help)")},
        LineCase{{"--order", "3", "-style", "Fusion"},
                 2,
                 "",
                 Refused("unknown argument '-style' (see zifferon --help)")},
        LineCase{{"--start", "3"},
                 2,
                 "",
                 Refused("--start, --format and --output need --order (see zifferon --help)")},
        // Many pictures need a file each.
        LineCase{{"--order", "3..5", "--format", "png"},
                 2,
                 "",
                 Refused("many pictures need an --output pattern with {n} for a range of orders "
                         "and {s} for a range of start numbers, such as quadrat-{n}-{s}.png")},
        LineCase{{"--order", "3", "--start", "1..2", "--output", "q-{n}.svg"},
                 2,
                 "",
                 Refused("many pictures need an --output pattern with {n} for a range of orders "
                         "and {s} for a range of start numbers, such as quadrat-{n}-{s}.svg")},
        LineCase{{"--order", "3..5", "--output", "q-{s}.csv"},
                 2,
                 "",
                 Refused("an --output pattern needs {n} for a range of orders and {s} for a "
                         "range of start numbers, such as quadrat-{n}-{s}.csv")},
        // A pattern that gives two squares one file would let one replace the other: refused
        // before anything is written, also where the names differ only in their spelling.
        LineCase{{"--order", "3..49", "--start", "1..50", "--output", "c-{n}{s}.tsv"},
                 2,
                 "",
                 Refused("--output pattern 'c-{n}{s}.tsv' gives order 3 from 11 and order 31 "
                         "from 1 the same file 'c-311.tsv'")},
        LineCase{{"--order", "3..5", "--output", "d/{n}/../q.tsv"},
                 2,
                 "",
                 Refused("--output pattern 'd/{n}/../q.tsv' gives order 3 from 1 and order 5 "
                         "from 1 the same file 'd/5/../q.tsv'")},
        // Control characters of an argument are written out: the message stays one line and
        // the terminal obeys none of them.
        LineCase{{"--order", "3\n\x1b[31m\rx\x7f\xc2\x9b"},
                 2,
                 "",
                 Refused("--order must be an odd number from 3 to 49, got "
                         "'3\\n\\e[31m\\rx\\x7f\\u009b'")}),
    [](const auto& test) { return TestName(test.param.arguments.join(' ').toStdString()); });

// Every square once, ascending by order and then by start number, one empty line between two.
// A square's size and magic sum tell its order n and start number s: n lines of n + 1 numbers
// and a line of sums, the last of them n*s + n(n^2 - 1)/2.
TEST(Batch, GivesEverySquareOnceInOrder) {
    // A single run gives all 24 odd orders times 50 start numbers, 1200 squares. CSV is the format
    // the loop below takes apart at its commas.
    const ZifferonResult all =
        RunZifferon({"--order", "3..49", "--start", "1..50", "--format", "csv"});
    ASSERT_EQ(all.status, 0) << all.err.toStdString();
    int count = 0;
    // With these values the step check below accepts only order 3 from 1 as the first square:
    // order 1 + 2 with start number 1.
    int order = 1, start = 0;  // as if before order 3
    QList<QByteArray> lines;
    // The newline that ends the output leaves an empty last piece after the split. The loop needs
    // it: a square is examined only when an empty line follows it, so this piece closes the last
    // one.
    const QList<QByteArray> allLines = all.out.split('\n');
    for (qsizetype i = 0; i < allLines.size(); ++i) {
        if (!allLines[i].isEmpty()) {
            lines << allLines[i];
            continue;
        }
        if (lines.isEmpty()) {
            continue;  // the end of the output
        }
        // The line of sums is collected with the rows, hence the minus one: four lines mean order
        // 3.
        const int n = static_cast<int>(lines.size()) - 1;
        // The formula above solved for s. For order 3 from 2 the corner is 18; 18 - 3 * 8 / 2 = 6,
        // and 6 / 3 = 2. The product n(n^2 - 1) is even for every n, so the halving loses nothing,
        // and the largest corner, 61250 for order 49 from 50, is far within an int.
        const int s = (lines.last().split(',').last().toInt() - n * (n * n - 1) / 2) / n;
        // Two steps are allowed: the next start number in the same order, or start number 1 of the
        // next odd order. After order 3 from 50 comes order 5 from 1.
        EXPECT_TRUE(n == order ? s == start + 1 : n == order + 2 && s == 1)
            << "square " << count << ", order " << n << " from " << s << ", after order " << order
            << " from " << start;
        // The position moves to the square found, not to the one expected, so one gap is reported
        // once and not again for each square after it.
        order = n;
        start = s;
        ++count;
        lines.clear();
    }
    // The step check lets an order stop before start number 50, and it cannot see an output that
    // breaks off early. The total and the last position cover these.
    EXPECT_EQ(count, 24 * 50);
    EXPECT_EQ(order, 49);
    EXPECT_EQ(start, 50);
    // Each square exactly as alone.
    EXPECT_TRUE(all.out.startsWith(RunZifferon({"--order", "3", "--format", "csv"}).out + "\n"));
    // The two leading newlines are the end of the line before and the empty separator line. They
    // make sure the match begins at a square's start and not within a longer line.
    EXPECT_TRUE(all.out.endsWith(
        "\n\n" + RunZifferon({"--order", "49", "--start", "50", "--format", "csv"}).out));
}

// --- Where the output goes.

TEST(Output, APictureIsRefusedOnATerminalAndWrittenIntoAPipe) {
    // A pseudo terminal stands in for a user's terminal. O_NOCTTY keeps it from becoming the
    // controlling terminal of the test itself.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    // The terminal side can be opened only after grantpt and unlockpt, so both come before the
    // run.
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    // ptsname gives the path of the terminal side, which becomes the program's standard output.
    // The test keeps the other side open.
    const ZifferonResult refused =
        RunZifferon({"--order", "3", "--format", "png"}, {.outputFile = ptsname(terminal)});
    // Closed only after the run: without its master side the pseudo terminal is hung up, and the
    // program would no longer meet a working terminal.
    close(terminal);
    // Status 2, as for a bad line, because the user can mend it by changing the command; a write
    // that fails gives 1.
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err.toStdString(),
              "zifferon: a png picture does not go to a terminal: give --output FILE, or send it "
              "into a pipe or a file\n");

    const ZifferonResult piped = RunZifferon({"--order", "3", "--format", "png"});
    EXPECT_EQ(piped.status, 0) << piped.err.toStdString();
    EXPECT_TRUE(piped.out.startsWith("\x89PNG\r\n"));
    EXPECT_EQ(piped.err, "");
}

TEST(Output, AReaderThatGoesAwayEndsItQuietly) {
    QProcess shell;
    // It has to be bash: PIPESTATUS is not in every sh, and the plain status of a pipeline is that
    // of its last command, here head.
    shell.setProcessEnvironment(NoDisplay());
    // head leaves after 10 bytes, while the 1200 squares are far more than a pipe holds, so the
    // program is still writing when its reader is gone.
    shell.start("bash", {"-c", QString("'%1' --order 3..49 --start 1..50 | head -c 10 >/dev/null; "
                                       "echo ${PIPESTATUS[0]}")
                                   .arg(ZIFFERON_EXECUTABLE)});
    ASSERT_TRUE(shell.waitForFinished(60000));
    const int status = shell.readAllStandardOutput().trimmed().toInt();
    // The shell reports death by a signal as 128 plus its number, so a program killed by SIGPIPE
    // would show 141.
    EXPECT_TRUE(status == 0 || status == 1) << "status " << status << " (128 + a signal?)";
    // Standard error is shared by the whole pipeline, so a "Broken pipe" complaint from the
    // program would appear here.
    EXPECT_EQ(shell.readAllStandardError().toStdString(), "");
}

TEST(Output, AFullDiskOnStandardOutputFailsInOneLine) {
    // Each write to /dev/full fails with ENOSPC. One text and one picture format are tried, and
    // both must end in the same line.
    for (const char* format : {"tsv", "png"}) {
        const ZifferonResult result =
            RunZifferon({"--order", "49", "--format", format}, {.outputFile = "/dev/full"});
        EXPECT_EQ(result.status, 1) << format;
        EXPECT_EQ(result.err.toStdString(),
                  "zifferon: cannot write to standard output: No space left on device\n")
            << format;
    }
}

TEST(Output, FilesComeByExtensionOrFormatAndOneAPatternedSquare) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Two orders times two start numbers make four files. No --format is given, so the extension
    // .csv has to choose it, and the relative pattern has to land in the folder given for the run.
    const ZifferonResult result =
        RunZifferon({"--order", "3..5", "--start", "1..2", "--output", "q-{n}-{s}.csv"},
                    {.folder = folder.path()});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    // Hidden files are listed too, so a temporary file left behind under a dotted name would break
    // the comparison. entryList sorts by name, which fixes the order expected.
    QStringList names = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(names, QStringList({"q-3-1.csv", "q-3-2.csv", "q-5-1.csv", "q-5-2.csv"}));
    QFile file(folder.filePath("q-3-2.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kMagic3From2Csv);

    // --format wins over the extension.
    ASSERT_EQ(RunZifferon({"--order", "3", "--format", "tsv", "--output", folder.filePath("t.csv")})
                  .status,
              0);
    // The name says CSV, but the content must be the tab-separated text.
    QFile tsv(folder.filePath("t.csv"));
    ASSERT_TRUE(tsv.open(QIODevice::ReadOnly));
    EXPECT_EQ(tsv.readAll(), kMagic3);
}

TEST(Output, AFileThatCannotBeWrittenIsNamedWithTheReason) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The folder "fehlt" is never made, so the path fails at its folder and not at the file.
    const QString missing = folder.filePath("fehlt/q.csv");
    const ZifferonResult result = RunZifferon({"--order", "3", "--output", missing});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err.toStdString(), "zifferon: cannot write '" + missing.toStdString() +
                                            "': the folder does not exist\n");
    // The program must neither create the missing folder nor leave anything beside it.
    EXPECT_TRUE(
        QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A file its user may not change stays byte for byte, as the shell's ">" leaves it; a link to a
// file not made yet makes that file and stays a link. As root, the program runs as an ordinary
// user, for whom the permissions hold.
TEST(Output, AReadOnlyFileIsRefusedAndALinkIsWrittenThrough) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // QTemporaryDir makes a folder for its owner alone. Opened to others, it lets the ordinary
    // user used under root enter and write there, so a refusal can come only from the file's own
    // permissions. A writable folder would also allow replacing the file by a rename, which the
    // checks below would notice.
    ASSERT_TRUE(
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                 QFileDevice::WriteOther | QFileDevice::ExeOther));
    const QString fixed = folder.filePath("f.tsv");
    {
        // The inner block closes the file, and so flushes it, before its permissions change and
        // the program runs.
        QFile file(fixed);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("alt\n");
    }
    ASSERT_TRUE(QFile::setPermissions(
        fixed, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QProcess process;
    process.setProcessEnvironment(NoDisplay());
    const QStringList arguments = {"--order", "3", "--output", fixed};
    // Permission bits do not stop root from writing. setpriv therefore changes user and group and
    // drops the extra groups before it starts the program with the same arguments.
    if (getuid() == 0) {
        process.start("setpriv", QStringList({"--reuid=65534", "--regid=65534", "--clear-groups",
                                              ZIFFERON_EXECUTABLE}) +
                                     arguments);
    } else {
        process.start(ZIFFERON_EXECUTABLE, arguments);
    }
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(process.readAllStandardError().toStdString(),
              "zifferon: cannot write '" + fixed.toStdString() + "': Permission denied\n");
    QFile file(fixed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The content shows that the file was not emptied before the refusal, and the listing after it
    // that no temporary file stayed. The listing must come before the link is made, since it
    // expects f.tsv alone.
    EXPECT_EQ(file.readAll(), "alt\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"f.tsv"}));

    // The target is relative, so it is resolved from the link's own folder, and it does not exist
    // yet.
    ASSERT_TRUE(QFile::link("noch-nicht.tsv", folder.filePath("verweis.tsv")));
    const ZifferonResult linked =
        RunZifferon({"--order", "3", "--output", folder.filePath("verweis.tsv")});
    EXPECT_EQ(linked.status, 0) << linked.err.toStdString();
    // A program that writes a new file and renames it onto the given path would replace the link
    // by a plain file. Still being a link, with the square in its target, shows that the output
    // went through it.
    EXPECT_TRUE(QFileInfo(folder.filePath("verweis.tsv")).isSymLink());
    QFile target(folder.filePath("noch-nicht.tsv"));
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), kMagic3);
}

// --- No display, no Qt: what the dynamic loader maps for a text answer.

TEST(TextAnswer, NeedsNoDisplayAndMapsNoQtLibrary) {
    for (const char* format : {"tsv", "csv", "html"}) {
        QProcessEnvironment environment = NoDisplay();
        // With this value glibc's loader reports the files it handles on standard error, including
        // libraries loaded later with dlopen. Child processes inherit the variable. Standard error
        // is therefore not empty here and is only searched.
        environment.insert("LD_DEBUG", "files");
        const ZifferonResult result =
            RunZifferon({"--order", "49", "--format", format}, {.environment = environment});
        EXPECT_EQ(result.status, 0) << format;
        EXPECT_FALSE(result.out.isEmpty()) << format;
        // The loader's report names every library it maps.
        EXPECT_TRUE(result.err.contains("libc.so")) << "no report of the loader";
        // These are parts of names: "libQt6" matches libQt6Core and every other Qt 6 library,
        // whatever its version suffix.
        for (const char* library :
             {"libQt6", "zifferon-window", "libfontconfig", "libdbus", "libxcb", "libwayland"}) {
            EXPECT_FALSE(result.err.contains(library)) << format << " maps " << library;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // QProcess and the other Qt classes used here need only the core application, so the tests
    // themselves run without a display. InitGoogleTest takes its own flags out of argv and must
    // come before RUN_ALL_TESTS.
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
