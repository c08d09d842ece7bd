// Collinear line segments are painted as one rectangle where that cannot change a pixel: the
// replay of a record must equal the replay, one after another, of one-operation records of the
// same operations, which nothing merges.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <vector>

#include "vcl/graphics/Font.h"
#include "vcl/picture/DrawingRecord.h"

namespace {

using Operation = std::function<void(vcl::DrawingRecord&)>;

Operation Line(QPoint from, QPoint to, int width, QColor color = Qt::black) {
    return [=](vcl::DrawingRecord& record) { record.AddLine(from, to, width, color); };
}
Operation Text(QPoint topLeft, const char* text) {
    return [=](vcl::DrawingRecord& record) {
        record.AddText(topLeft, text, TFont{"DejaVu Sans", -16, clBlack}.ToQFont(), Qt::blue,
                       Qt::yellow);
    };
}

QImage Painted(const std::vector<const vcl::DrawingRecord*>& records) {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    for (const vcl::DrawingRecord* record : records) {
        record->Replay(painter, image.rect());
    }
    return image;
}

struct Case {
    const char* what;
    std::vector<Operation> operations;
    std::size_t rectangles;  // that the merged record paints
};

class LineMerging : public testing::TestWithParam<Case> {};

TEST_P(LineMerging, PaintsWhatTheOperationsOneByOnePaint) {
    vcl::DrawingRecord merged;
    std::vector<vcl::DrawingRecord> oneByOne(GetParam().operations.size());
    for (std::size_t i = 0; i < oneByOne.size(); ++i) {
        GetParam().operations[i](merged);
        GetParam().operations[i](oneByOne[i]);
    }
    EXPECT_EQ(merged.Entries().size(), oneByOne.size());
    EXPECT_EQ(merged.LineRectangleCount(), GetParam().rectangles);
    std::vector<const vcl::DrawingRecord*> each;
    for (const vcl::DrawingRecord& record : oneByOne) {
        each.push_back(&record);
    }
    const QImage expected = Painted(each);
    for (int paint = 0; paint < 3; ++paint) {  // the glyphs are kept from the second paint on
        EXPECT_EQ(Painted({&merged}), expected) << "paint " << paint;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineMerging,
    testing::Values(
        Case{"segments to one far end, as a table's rows",
             {Line({2, 5}, {50, 5}, 1), Text({4, 8}, "12"), Line({20, 5}, {50, 5}, 1),
              Line({35, 5}, {50, 5}, 1)},
             1},
        Case{"touching runs, either direction",
             {Line({2, 5}, {10, 5}, 2), Line({19, 5}, {9, 5}, 2)},
             1},
        Case{"a gap, a different width, colour or orientation",
             {Line({2, 5}, {10, 5}, 1), Line({11, 5}, {20, 5}, 1), Line({2, 5}, {20, 5}, 2),
              Line({2, 5}, {20, 5}, 1, Qt::red), Line({5, 5}, {5, 6}, 1), Line({5, 5}, {6, 5}, 1)},
             6},
        Case{"a text between that the later segment crosses",
             {Line({30, 2}, {30, 38}, 1), Text({20, 10}, "88"), Line({30, 12}, {30, 38}, 1)},
             2},
        Case{"a line of another colour between",
             {Line({2, 20}, {50, 20}, 3), Line({25, 2}, {25, 38}, 4, Qt::red),
              Line({10, 20}, {50, 20}, 3)},
             3},
        Case{"a slanted line between",
             {Line({2, 20}, {30, 20}, 1), Line({40, 2}, {45, 38}, 2, Qt::red),
              Line({30, 20}, {50, 20}, 1)},
             2},
        Case{"a line of its own colour between",
             {Line({2, 20}, {30, 20}, 1), Line({25, 2}, {25, 38}, 1), Line({20, 20}, {50, 20}, 1)},
             2},
        Case{"a merge that grows a line an earlier one has looked past",
             {Line({2, 30}, {20, 30}, 1), Line({10, 2}, {10, 20}, 1, Qt::red), Text({40, 2}, "1"),
              Line({10, 20}, {10, 38}, 1, Qt::red), Line({20, 30}, {50, 30}, 1)},
             3}),
    [](const testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
