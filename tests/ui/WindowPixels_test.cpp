// The window as rendered, for a 3 x 3 square: where its lines stand, pixel by pixel.
#include <QTest>

#include "support/Form1Fixture.h"

namespace {

class WindowPixels : public Form1Fixture {
protected:
    void SetUp() override {
        Form1Fixture::SetUp();
        QTest::mouseClick(form().Button1, Qt::LeftButton);  // 3 rows, start number 1
        shot_ = Shot();
        background_ = shot_.pixel(1, 1);
    }
    bool Black(int x, int y) const { return shot_.pixel(x, y) == qRgb(0, 0, 0); }
    bool Background(int x, int y) const { return shot_.pixel(x, y) == background_; }

    QImage shot_;
    QRgb background_ = 0;
};

TEST_F(WindowPixels, TheGridOfAThreeByThreeSquare) {
    // Thin lines at 14, 32 and 50 both ways, from the table's top or left edge (14) to its far
    // edge (86, not included). Sampled between the numbers' boxes.
    for (int line : {14, 32, 50}) {
        for (int along : {15, 30, 47, 65, 85}) {
            EXPECT_TRUE(Black(line, along)) << "vertical " << line << " at " << along;
            EXPECT_TRUE(Black(along, line)) << "horizontal " << line << " at " << along;
        }
        EXPECT_TRUE(Background(line, 13));
        EXPECT_TRUE(Background(13, line));
        EXPECT_TRUE(Background(line + 1, 16));  // 1 pixel wide
        EXPECT_TRUE(Background(16, line + 1));
    }
    // The heavy lines at 68 are 2 pixels wide (67 and 68) and reach from 14 to 86.
    for (int along : {14, 30, 50, 85}) {
        EXPECT_TRUE(Black(67, along) && Black(68, along)) << along;
        EXPECT_TRUE(Black(along, 67) && Black(along, 68)) << along;
    }
    EXPECT_TRUE(Background(66, 40) && Background(69, 40));
    EXPECT_TRUE(Background(40, 66) && Background(40, 69));
    EXPECT_TRUE(Background(67, 13) && Background(13, 67));
    // The right and bottom edges at 86, the far corner left out.
    for (int along : {14, 40, 70, 85}) {
        EXPECT_TRUE(Black(86, along)) << along;
        EXPECT_TRUE(Black(along, 86)) << along;
    }
    EXPECT_TRUE(Background(86, 86));
    EXPECT_TRUE(Background(87, 50) && Background(50, 87));
}

TEST_F(WindowPixels, NumbersStandInTheirBoxes) {
    // Each number's box starts at its anchor (18, 36, 54 and 72) and holds some ink.
    for (int row : {18, 36, 54, 72}) {
        for (int column : {18, 36, 54, 72}) {
            bool ink = false;
            for (int y = row; y < row + 13; ++y) {
                for (int x = column; x < column + 12; ++x) {
                    ink = ink || shot_.pixel(x, y) != background_;
                }
            }
            EXPECT_TRUE(ink) << column << "," << row;
            EXPECT_TRUE(Background(column - 1, row + 6)) << column << "," << row;
        }
    }
}

}  // namespace
