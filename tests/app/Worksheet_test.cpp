// Worksheets: from the command line without a display, read back from the PDF (the puzzles,
// their tasks and the key against the puzzles the seed makes), the seed, refused options, and
// the window's "Arbeitsblatt …" writing the same file as the command line.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include "support/CaseName.h"
#include "support/ExportFixture.h"
#include "ui/paper/WorksheetDialog.h"

namespace {

// The outcome of one run of the program. The status stays at -1 unless the process ended by itself
// in time, so a crash, a timeout or a failed start can't pass for the 0 or 2 that the tests
// expect.
struct Ran {
    int status = -1;
    QString err;
};

// Runs the program to its end and blocks for up to a minute. Both display variables are removed
// from the inherited environment, so a run that succeeds needed neither an X server nor Wayland
// from there. Standard output is not kept.
Ran Zifferon(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(ZIFFERON_EXECUTABLE, arguments);
    Ran run;
    // The exit code means something only after a normal exit, so both conditions come before it is
    // read.
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit) {
        run.status = process.exitCode();
    }
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Empties each date string, so (D:20260304050607) becomes (D:) and files written at different
// moments can be compared byte by byte. Latin-1 pairs each byte with one character, where UTF-8
// decoding would damage the binary streams. The shorter result no longer matches the byte offsets
// a PDF holds, so use it for comparing only.
QByteArray WithoutDates(QByteArray pdf) {
    static const QRegularExpression date(R"(\(D:[^)]*\))");
    return QString::fromLatin1(pdf).replace(date, "(D:)").toLatin1();
}

// A file that can't be opened gives the same empty array as an empty file. Two missing files would
// therefore compare equal, so check that one side is not empty before comparing.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes the number after "Pages:" from pdfinfo's output. Without a match, as when the tool is
// missing or the file is unreadable, the captured text is empty and the result is 0, which no test
// here expects.
int Pages(const QString& path) {
    QProcess info;
    info.start("pdfinfo", {path});
    info.waitForFinished(30000);
    const QRegularExpression pages(R"(Pages:\s+(\d+))");
    return pages.match(QString::fromUtf8(info.readAllStandardOutput())).captured(1).toInt();
}

// The words of one page (from 1) as pdftotext reads them.
QStringList PageWords(const QString& path, int page) {
    // The same number as first and last page limits the output to that page, and the final "-"
    // sends the text to standard output. Splitting at any white space drops column gaps, line ends
    // and the form feed after the page, leaving the words in reading order.
    QProcess process;
    process.start("pdftotext",
                  {"-layout", "-f", QString::number(page), "-l", QString::number(page), path, "-"});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput())
        .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

// Brings an expected sentence into the form PageWords returns. Punctuation stays on its word, as
// in "ein;", on both sides of the comparison.
QStringList Words(const QString& text) {
    return text.split(' ', Qt::SkipEmptyParts);
}

TEST(WorksheetCommandLine, WritesThirtyVariantsTwoAPageWithTheKey) {
    QTemporaryDir folder;
    const QString path = folder.filePath("blatt.pdf");
    const Ran run = Zifferon({"--worksheet", "--order", "5", "--variants", "30", "--difficulty",
                              "mittel", "--per-page", "2", "--seed", "7", "--output", path});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Pages(path), 30);  // 15 pages of puzzles, 15 of the key
    // An upper limit of 40 KiB a page, 1,228,800 bytes for the whole file.
    EXPECT_LT(Contents(path).size(), 30 * 40 * 1024);
    // Hidden files are listed too, so a temporary file left beside the PDF would fail the test.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"blatt.pdf"});
}

// Each page of puzzles holds the heading, the lines for the name and the date, the label, the
// task with the puzzle's own numbers and its sum, and exactly the given numbers; each page of
// the key the solution whole.
TEST(WorksheetCommandLine, PuzzlesAndKeyAreThoseOfTheSeed) {
    QTemporaryDir folder;
    const QString path = folder.filePath("b.pdf");
    ASSERT_EQ(Zifferon({"--worksheet", "--order=3", "--start=4", "--variants=3",
                        "--difficulty=schwer", "--seed=11", "--heading", "Probe", "--output", path})
                  .status,
              0);
    // The same order, start, difficulty, number of variants and seed as on the command line above;
    // change both together.
    const std::vector<Puzzle> puzzles = MakePuzzles({3, 4, Difficulty::Hard, 3, 11});
    // Without --per-page each puzzle has a page of its own: three pages of puzzles, then three of
    // the key.
    ASSERT_EQ(Pages(path), 6);
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const Puzzle& puzzle = puzzles[i];
        QStringList given;
        QStringList all;
        for (int cell = 0; cell < 9; ++cell) {
            const QString number = QString::number(puzzle.solution.cells[cell]);
            all << number;
            if (!puzzle.blanks[static_cast<std::size_t>(cell)]) {
                given << number;
            }
        }
        EXPECT_EQ(given.size(), 9 - BlankCount(3, Difficulty::Hard));
        // The range and the sum come from the puzzle itself, not from --start. For the numbers 4
        // to 12, for example, the total of 72 over three rows makes 24.
        const QString task = QString(
                                 "Trage die Zahlen %1 bis %2 ein; jede Zeile, jede Spalte "
                                 "und beide Diagonalen ergeben %3")
                                 .arg(puzzle.Lowest())
                                 .arg(puzzle.Highest())
                                 .arg(puzzle.MagicSum());
        EXPECT_EQ(PageWords(path, static_cast<int>(i) + 1),
                  QStringList({"Probe", "Name:", "Datum:", QString(QChar(puzzle.label))}) +
                      Words(task) + given);
        // The key follows the three pages of puzzles, so the puzzle at index 0 is on page 1 and
        // its solution on page 4.
        EXPECT_EQ(PageWords(path, static_cast<int>(i) + 4),
                  QStringList({"Probe", "–", "Lösungen", QString(QChar(puzzle.label))}) + all);
    }
}

// --same-start: every puzzle of the sheet from the start number, 1 to 9 for a primary school.
TEST(WorksheetCommandLine, SameStartGivesEveryPuzzleTheSameNumbers) {
    QTemporaryDir folder;
    const QString path = folder.filePath("gleich.pdf");
    ASSERT_EQ(Zifferon({"--worksheet", "--order", "3", "--variants", "8", "--per-page", "4",
                        "--same-start", "--no-key", "--output", path})
                  .status,
              0);
    ASSERT_EQ(Pages(path), 2);
    int tasks = 0;
    for (int page = 1; page <= 2; ++page) {
        const QString words = PageWords(path, page).join(' ');
        tasks += static_cast<int>(words.count("Trage die Zahlen 1 bis 9 ein"));
        // Equal counts mean that no task on the page names another range; the total after the loop
        // shows that none of the eight is missing.
        EXPECT_EQ(words.count("Trage die Zahlen"), words.count("Trage die Zahlen 1 bis 9 ein"));
    }
    EXPECT_EQ(tasks, 8);
}

TEST(WorksheetCommandLine, TheSeedMakesTheSheet) {
    QTemporaryDir folder;
    // Writes one sheet and returns its bytes without the dates. The exit status is not looked at:
    // a run that writes nothing shows up as an empty array.
    const auto sheet = [&folder](const QString& name, const QStringList& more) {
        const QString path = folder.filePath(name);
        Zifferon(
            QStringList({"--worksheet", "--variants", "6", "--per-page", "4", "--output", path}) +
            more);
        return WithoutDates(Contents(path));
    };
    const QByteArray first = sheet("a.pdf", {"--seed", "5"});
    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(sheet("b.pdf", {"--seed", "5"}) == first);
    EXPECT_FALSE(sheet("c.pdf", {"--seed", "6"}) == first);
    sheet("d.pdf", {"--seed", "5", "--no-key"});
    // Six puzzles at four a page fill two pages, the second only half, and the key doubles that.
    EXPECT_EQ(Pages(folder.filePath("a.pdf")), 4);
    EXPECT_EQ(Pages(folder.filePath("d.pdf")), 2);
}

// "-" is standard output, as for the squares: the PDF goes into a pipe, never into a file named
// "-", and is refused on a terminal.
TEST(WorksheetCommandLine, MinusIsStandardOutput) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder.path());
    process.start(ZIFFERON_EXECUTABLE, {"--worksheet", "--order", "3", "--output", "-"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(process.readAllStandardOutput().startsWith("%PDF-"));
    EXPECT_TRUE(
        QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

    // A pseudoterminal stands in for a real one. Access must be granted and the lock released
    // before the program can open the other end by its name, and O_NOCTTY keeps it from becoming
    // the test's controlling terminal.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    QProcess onTerminal;
    onTerminal.setProcessEnvironment(environment);
    onTerminal.setStandardOutputFile(ptsname(terminal));
    onTerminal.start(ZIFFERON_EXECUTABLE, {"--worksheet", "--output", "-"});
    ASSERT_TRUE(onTerminal.waitForFinished(60000));
    // Closed only after the program has ended, since closing this end earlier would hang up the
    // terminal it writes to.
    close(terminal);
    EXPECT_EQ(onTerminal.exitCode(), 2);
    EXPECT_EQ(onTerminal.readAllStandardError().toStdString(),
              "zifferon: a worksheet's PDF does not go to a terminal: give --output FILE, or send "
              "it into a pipe or a file\n");
}

// The cases include values just past a limit (17, 41, -1), a word that merely begins like a valid
// one, and a repeated option. Standard error is compared whole, so any extra line fails.
TEST(WorksheetCommandLine, RefusesBadOptionsInOneLine) {
    const struct {
        QStringList arguments;
        const char* line;
    } cases[] = {
        {{"--worksheet"}, "--worksheet needs --output FILE, the PDF file to write"},
        {{"--worksheet", "--order", "17", "--output", "x.pdf"},
         "--order must be an odd number from 3 to 15, got 17"},
        {{"--worksheet", "--variants", "41", "--output", "x.pdf"},
         "--variants must be a number from 1 to 40, got 41"},
        {{"--worksheet", "--difficulty", "leichter", "--output", "x.pdf"},
         "--difficulty must be one of leicht, mittel, schwer, got 'leichter'"},
        {{"--worksheet", "--per-page", "3", "--output", "x.pdf"},
         "--per-page must be 1, 2 or 4, got '3'"},
        {{"--worksheet", "--seed", "-1", "--output", "x.pdf"},
         "--seed must be a number from 0 to 999999999999999999, got '-1'"},
        {{"--worksheet", "--seed", "1", "--seed", "2", "--output", "x.pdf"},
         "--seed is given twice"},
        {{"--worksheet", "--format", "png", "--output", "x.pdf"},
         "unknown argument '--format' (see zifferon --help)"},
    };
    for (const auto& c : cases) {
        const Ran run = Zifferon(c.arguments);
        EXPECT_EQ(run.status, 2) << c.line;
        EXPECT_EQ(run.err, QString("zifferon: %1\n").arg(c.line));
    }
}

// "Arbeitsblatt …" in the window, filled in and saved as PDF, is the command line's file.
using WorksheetWindow = ExportFixture;

TEST_F(WorksheetWindow, SavesTheCommandLinesSheet) {
    QTemporaryDir folder;
    const QString saved = folder.filePath("fenster.pdf");
    // The dialog offers PDF alone, and a name typed without an extension gets ".pdf".
    PictureCommands::FileTypes offered;
    // Replaces the question for a file name, so no file dialog opens. It holds references to
    // locals of this test, which must outlive the call to Worksheet below.
    Commands().AskSaveFile = [&](const QString&, const PictureCommands::FileTypes& types) {
        offered = types;
        return PictureCommands::SaveChoice{folder.filePath("fenster"),
                                           PictureCommands::FileType::Pdf};
    };
    QStringList titles;
    // Worksheet blocks while its dialog is open, so this is queued beforehand and runs in the
    // dialog's event loop. If no dialog is up by then, the list stays empty and the comparison of
    // titles fails.
    QTimer::singleShot(0, [&titles] {
        auto* dialog = qobject_cast<WorksheetDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        titles << dialog->windowTitle();
        // These values must match the options of the command line run further down, or the two
        // files differ.
        dialog->Order->setValue(7);
        dialog->Start->setValue(3);
        dialog->Level->setCurrentText("schwer");
        dialog->Variants->setValue(5);
        dialog->PerPage->setCurrentText("4");
        dialog->Heading->setText("Blatt 3");
        dialog->Key->setChecked(false);
        dialog->Seed->setValue(42);
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            titles << button->text();
            if (button->text() == "Als PDF speichern …") {
                button->click();
            }
        }
        // Closes the dialog so that Worksheet returns and the test can go on.
        dialog->reject();
    });
    Commands().Worksheet();
    EXPECT_EQ(titles, QStringList({"Arbeitsblatt – Zifferon", "Vorschau", "Drucken …",
                                   "Als PDF speichern …", "Schließen"}));
    EXPECT_EQ(offered, PictureCommands::FileTypes({PictureCommands::FileType::Pdf}));
    EXPECT_FALSE(QFile::exists(folder.filePath("fenster")));
    const QString line = folder.filePath("zeile.pdf");
    ASSERT_EQ(Zifferon({"--worksheet", "--order", "7", "--start", "3", "--difficulty", "schwer",
                        "--variants", "5", "--per-page", "4", "--heading", "Blatt 3", "--no-key",
                        "--seed", "42", "--output", line})
                  .status,
              0);
    const QByteArray fromWindow = WithoutDates(Contents(saved));
    EXPECT_FALSE(fromWindow.isEmpty());
    // Compared inside EXPECT_TRUE, so a mismatch doesn't print two whole PDFs.
    EXPECT_TRUE(fromWindow == WithoutDates(Contents(line)));
    EXPECT_EQ(Pages(saved), 2);
}

}  // namespace
