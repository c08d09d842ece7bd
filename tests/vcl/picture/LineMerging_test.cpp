// Collinear line segments are painted as one rectangle where that cannot change a pixel: the
// replay of a record must equal the replay, one after another, of one-operation records of the
// same operations, which nothing merges. That holds at every zoom, in opaque and translucent
// colours (where a pixel that two overlapping segments cover is blended twice) and under a
// translucent painter.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <vector>

#include "vcl/graphics/Font.h"
#include "vcl/picture/DrawingRecord.h"

namespace {

// Records one operation; lines take the given alpha.
using Operation = std::function<void(vcl::DrawingRecord&, int alpha)>;

Operation Line(QPoint from, QPoint to, int width, QColor color = Qt::black) {
    return [=](vcl::DrawingRecord& record, int alpha) {
        QColor seen = color;
        seen.setAlpha(alpha);
        record.AddLine(from, to, width, seen);
    };
}
Operation Text(QPoint topLeft, const char* text) {
    return [=](vcl::DrawingRecord& record, int) {
        record.AddText(topLeft, text, TFont{"DejaVu Sans", -16, clBlack}.ToQFont(), Qt::blue,
                       Qt::yellow);
    };
}

// How the records are painted: the painter's zoom and opacity, and the lines' alpha.
struct Look {
    int zoom;  // per cent
    int alpha;
    double opacity;
};

std::ostream& operator<<(std::ostream& out, const Look& look) {
    return out << "zoom " << look.zoom << " %, alpha " << look.alpha << ", opacity "
               << look.opacity;
}

std::vector<Look> Looks() {
    std::vector<Look> looks;
    for (int zoom : {100, 25, 50, 70, 133, 200, 370, 400}) {
        for (int alpha : {255, 100}) {
            looks.push_back({zoom, alpha, 1.0});
        }
    }
    looks.push_back({100, 255, 0.5});
    looks.push_back({50, 255, 0.5});
    return looks;
}

QImage Painted(const std::vector<const vcl::DrawingRecord*>& records, const Look& look) {
    const QRect picture(0, 0, 60, 40);
    const double zoom = look.zoom / 100.0;
    QImage image(static_cast<int>(std::ceil(picture.width() * zoom)),
                 static_cast<int>(std::ceil(picture.height() * zoom)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::gray);
    QPainter painter(&image);
    painter.scale(zoom, zoom);
    painter.setOpacity(look.opacity);
    for (const vcl::DrawingRecord* record : records) {
        record->Replay(painter, picture);
    }
    return image;
}

struct Case {
    const char* what;
    std::vector<Operation> operations;
    std::size_t rectangles;             // that the merged record paints, in opaque colours
    std::size_t translucentRectangles;  // the same in translucent ones
};

class LineMerging : public testing::TestWithParam<Case> {};

TEST_P(LineMerging, PaintsWhatTheOperationsOneByOnePaint) {
    const Case& c = GetParam();
    for (const Look& look : Looks()) {
        SCOPED_TRACE(testing::Message() << look);
        vcl::DrawingRecord merged;
        std::vector<vcl::DrawingRecord> oneByOne(c.operations.size());
        for (std::size_t i = 0; i < oneByOne.size(); ++i) {
            c.operations[i](merged, look.alpha);
            c.operations[i](oneByOne[i], look.alpha);
        }
        EXPECT_EQ(merged.Entries().size(), oneByOne.size());
        EXPECT_EQ(merged.LineRectangleCount(),
                  look.alpha == 255 ? c.rectangles : c.translucentRectangles);
        std::vector<const vcl::DrawingRecord*> each;
        for (const vcl::DrawingRecord& record : oneByOne) {
            each.push_back(&record);
        }
        const QImage expected = Painted(each, look);
        for (int paint = 0; paint < 3; ++paint) {  // the glyphs are kept from the second paint on
            EXPECT_EQ(Painted({&merged}, look), expected) << "paint " << paint;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineMerging,
    testing::Values(
        Case{"segments to one far end, as a table's rows",
             {Line({2, 5}, {50, 5}, 1), Text({4, 8}, "12"), Line({20, 5}, {50, 5}, 1),
              Line({35, 5}, {50, 5}, 1)},
             1,
             3},
        Case{"touching runs, either direction",
             {Line({2, 5}, {10, 5}, 2), Line({19, 5}, {9, 5}, 2)},
             1,
             1},
        Case{"a short piece at the end of a run",
             {Line({2, 5}, {10, 5}, 1), Line({10, 5}, {11, 5}, 1), Line({3, 9}, {3, 30}, 1),
              Line({3, 30}, {3, 31}, 1)},
             2,
             2},
        Case{"a gap, a different width, colour or orientation",
             {Line({2, 5}, {10, 5}, 1), Line({11, 5}, {20, 5}, 1), Line({2, 5}, {20, 5}, 2),
              Line({2, 5}, {20, 5}, 1, Qt::red), Line({5, 5}, {5, 6}, 1), Line({5, 5}, {6, 5}, 1)},
             6,
             6},
        Case{"a text between that the later segment crosses",
             {Line({30, 2}, {30, 38}, 1), Text({20, 10}, "88"), Line({30, 12}, {30, 38}, 1)},
             2,
             2},
        Case{"a text between just beside the later segment",
             {Line({2, 12}, {20, 12}, 1), Text({22, 13}, "1"), Line({20, 12}, {50, 12}, 1)},
             1,
             1},
        Case{"a line of another colour between",
             {Line({2, 20}, {50, 20}, 3), Line({25, 2}, {25, 38}, 4, Qt::red),
              Line({10, 20}, {50, 20}, 3)},
             3,
             3},
        Case{"a slanted line between",
             {Line({2, 20}, {30, 20}, 1), Line({40, 2}, {45, 38}, 2, Qt::red),
              Line({30, 20}, {50, 20}, 1)},
             2,
             2},
        Case{"a line of its own colour between",
             {Line({2, 20}, {30, 20}, 1), Line({25, 2}, {25, 38}, 1), Line({20, 20}, {50, 20}, 1)},
             2,
             3},
        Case{"a merge that grows a line an earlier one has looked past",
             {Line({2, 30}, {20, 30}, 1), Line({10, 2}, {10, 20}, 1, Qt::red), Text({40, 2}, "1"),
              Line({10, 20}, {10, 38}, 1, Qt::red), Line({20, 30}, {50, 30}, 1)},
             3,
             3}),
    [](const testing::TestParamInfo<Case>& test) { return "Case" + std::to_string(test.index); });

}  // namespace
