// A main window showing one of two squares, for the tests of copying, saving and printing: the
// 3 x 3 square as the Generate button builds it, and a square that is not magic, whose every
// row, column and main diagonal has its own sum and whose first row and column overflow 32
// bits (the sums wrap around, as the picture shows them).
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QWidget>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support/Form1Fixture.h"
#include "ui/export/PictureCommands.h"
#include "vcl/picture/PictureView.h"

struct SquareCase {
    const char* name;
    bool generated;                    // built by the button (3 rows, start 1), or filled
    std::vector<std::int32_t> cells;   // the 3 x 3 cells to fill, row after row
    const char* text;                  // the table, tab-separated, as the clipboard holds it
    std::vector<std::string> numbers;  // the table's 16 numbers, row after row
};

// The case's numbers as the words a PDF of its table holds, in reading order.
inline QStringList NumberWords(const SquareCase& square) {
    QStringList words;
    for (const std::string& number : square.numbers) {
        words << QString::fromStdString(number);
    }
    return words;
}

// The case's words on a printed or saved page after its title, in reading order: the column
// numbers, each row with its number, its numbers and its sum, the column sums, and both
// diagonals' sums with their labels.
inline QStringList PaperWords(const SquareCase& square) {
    const auto at = [&square](int r, int c) {
        return QString::fromStdString(square.numbers[static_cast<std::size_t>(r * 4 + c)]);
    };
    QStringList words = {"1", "2", "3", "Summe"};
    for (int r = 0; r < 4; ++r) {
        words << (r < 3 ? QString::number(r + 1) : QStringLiteral("Summe"));
        for (int c = 0; c < (r < 3 ? 4 : 3); ++c) {
            words << at(r, c);
        }
    }
    const auto other = static_cast<std::int32_t>(static_cast<std::uint32_t>(at(0, 2).toInt()) +
                                                 static_cast<std::uint32_t>(at(1, 1).toInt()) +
                                                 static_cast<std::uint32_t>(at(2, 0).toInt()));
    words << "Hauptdiagonale" << at(3, 3) << "Nebendiagonale" << QString::number(other);
    return words;
}

// The words of a page after its title ("Magisches Quadrat 3 × 3, Startzahl 1, magische Summe
// 15", ten words).
inline QStringList AfterTitle(QStringList words) {
    return words.mid(10);
}

// Test names show the case's name.
inline void PrintTo(const SquareCase& square, std::ostream* out) {
    *out << square.name;
}

inline const std::vector<SquareCase>& SquareCases() {
    static const std::vector<SquareCase> cases = {
        {"Magic",
         true,
         {},
         "8\t1\t6\t15\n3\t5\t7\t15\n4\t9\t2\t15\n15\t15\t15\t15\n",
         {"8", "1", "6", "15", "3", "5", "7", "15", "4", "9", "2", "15", "15", "15", "15", "15"}},
        {"NotMagic",
         false,
         {2147483647, 1, 5, 3, -7, 11, 13, 17, -40},
         "2147483647\t1\t5\t-2147483643\n3\t-7\t11\t7\n13\t17\t-40\t-10\n"
         "-2147483633\t11\t-24\t2147483600\n",
         {"2147483647", "1", "5", "-2147483643", "3", "-7", "11", "7", "13", "17", "-40", "-10",
          "-2147483633", "11", "-24", "2147483600"}},
    };
    return cases;
}

class ExportFixture : public Form1Fixture {
protected:
    PictureCommands& Commands() { return *form().Commands(); }

    // Shows the square of the case as the window draws it.
    void Show(const SquareCase& square) {
        if (square.generated) {
            QTest::mouseClick(form().Button1, Qt::LeftButton);
        } else {
            TForm1Access::Fill(form(), 3, square.cells);
            form().Repaint();
            TForm1Access::Draw(form());
        }
        Shot();  // let the picture area take its new size
    }

    // The picture as the window's picture area shows it at scroll position 0, cropped to the
    // picture's bounds.
    QImage Grab() {
        Shot();
        return form()
            .PictureArea()
            ->grab(form().Picture().Bounds())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
};

// The words of a PDF file's text, as pdftotext reads them, in reading order.
inline QStringList PdfWords(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {"pdftotext failed"};
    }
    return QString::fromUtf8(process.readAllStandardOutput())
        .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}
