// The picture's paint list, where collinear lines are merged while recording, paints exactly what
// the recorded operations paint one by one, each in a record of its own that nothing merges: at
// any zoom and scroll position, through any clip, in opaque and translucent colours and through a
// translucent painter, and again on later paints, which draw kept glyphs. Texts' boxes are as
// wide as Qt measures them. A difference stops the run.
#include <fuzzer/FuzzedDataProvider.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "support/Expect.h"
#include "support/OffscreenQt.h"
#include "vcl/graphics/Font.h"
#include "vcl/picture/DrawingRecord.h"

namespace {

const QRect kPicture(0, 0, 64, 48);

using Operation = std::function<void(vcl::DrawingRecord&)>;

QColor AnyColor(FuzzedDataProvider& input) {
    static const QColor kColors[] = {Qt::black, Qt::red, QColor(20, 90, 200)};
    static const int kAlphas[] = {255, 255, 128, 40};
    QColor color = input.PickValueInArray(kColors);
    color.setAlpha(input.PickValueInArray(kAlphas));
    return color;
}

QPoint AnyPoint(FuzzedDataProvider& input) {
    return {input.ConsumeIntegralInRange(-4, kPicture.width() + 4),
            input.ConsumeIntegralInRange(-4, kPicture.height() + 4)};
}

// Mostly axis-aligned lines, which are the ones merged, often on a few shared rows and columns.
Operation AnyOperation(FuzzedDataProvider& input) {
    // The window's text height and a larger one: at the largest zoom (400 %) both stay below
    // the 64 pixels up to which Qt draws glyphs from its cache of them. Larger glyphs it draws as
    // outlines, and there the shades of a text's edges were seen to differ by one step between
    // two paints of the same record in one process, as what Qt's font engine drew before varied.
    static const QFont kFonts[] = {TFont{"DejaVu Sans", -11, clBlack}.ToQFont(),
                                   TFont{"DejaVu Sans", -15, clBlack}.ToQFont()};
    static const char* const kTexts[] = {"1", "12", "88", "-7", "2147483647", "Summe", "AV ff"};
    const int kind = input.ConsumeIntegralInRange(0, 9);
    if (kind < 8) {
        QPoint from = AnyPoint(input);
        if (input.ConsumeBool()) {  // onto one of a few rows and columns
            from = {4 + 8 * input.ConsumeIntegralInRange(0, 7),
                    4 + 8 * input.ConsumeIntegralInRange(0, 5)};
        }
        // Now and then a line that runs far beyond the picture, as a large table's do beyond the
        // part of it in view.
        const int run = input.ConsumeIntegralInRange(-40, 40) *
                        (input.ConsumeIntegralInRange(0, 7) == 0 ? 1000 : 1);
        const QPoint to = kind < 4   ? from + QPoint(run, 0)
                          : kind < 7 ? from + QPoint(0, run)
                                     : AnyPoint(input);
        const int width = input.ConsumeIntegralInRange(0, 5);
        const QColor color = AnyColor(input);
        return [=](vcl::DrawingRecord& record) { record.AddLine(from, to, width, color); };
    }
    const QPoint topLeft = AnyPoint(input);
    const QFont& font = input.PickValueInArray(kFonts);
    const QString text = input.ConsumeBool()
                             ? QString::fromLatin1(input.PickValueInArray(kTexts))
                             : QString::fromUtf8(input.ConsumeRandomLengthString(6));
    const QColor textColor = input.ConsumeBool() ? QColor(Qt::blue) : AnyColor(input);
    const QColor background = input.ConsumeBool() ? QColor(Qt::yellow) : QColor(Qt::white);
    return [=](vcl::DrawingRecord& record) {
        const int advance = record.AddText(topLeft, text, font, textColor, background);
        FUZZ_EXPECT(advance == std::max(QFontMetrics(font).horizontalAdvance(text), 0) ||
                    text.isEmpty());
    };
}

struct View {
    double zoom;
    QPoint scroll;  // the record's point at the image's top left corner, in device pixels
    QRect clip;
    double opacity;
    QImage::Format format;
};

QImage Painted(const std::vector<const vcl::DrawingRecord*>& records, const View& view) {
    QImage image(static_cast<int>(std::ceil(kPicture.width() * view.zoom)) + 4,
                 static_cast<int>(std::ceil(kPicture.height() * view.zoom)) + 4, view.format);
    image.fill(Qt::gray);
    QPainter painter(&image);
    painter.translate(-view.scroll);
    painter.scale(view.zoom, view.zoom);
    painter.setOpacity(view.opacity);
    for (const vcl::DrawingRecord* record : records) {
        record->Replay(painter, view.clip);
    }
    return image;
}

void ReportFirstDifference(const QImage& image, const QImage& expected, int paint) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != expected.pixel(x, y)) {
                std::fprintf(stderr, "paint %d: pixel (%d, %d) is %08x, one by one %08x\n", paint,
                             x, y, image.pixel(x, y), expected.pixel(x, y));
                return;
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartOffscreenQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // The window's zoom steps, or any zoom from 10 % up to its largest, 400 %.
    static const double kZooms[] = {1, 0.25, 0.5, 0.75, 1.25, 1.5, 2, 3, 4};
    View view;
    view.zoom = input.ConsumeBool() ? input.PickValueInArray(kZooms)
                                    : input.ConsumeIntegralInRange(10, 400) / 100.0;
    view.scroll = {input.ConsumeIntegralInRange(-8, 8), input.ConsumeIntegralInRange(-8, 8)};
    view.clip = kPicture;
    if (input.ConsumeBool()) {
        const QPoint corner = AnyPoint(input);
        const int width = input.ConsumeIntegralInRange(0, 40);
        const int height = input.ConsumeIntegralInRange(0, 40);
        view.clip = QRect(corner, QSize(width, height));
    }
    view.opacity = input.ConsumeIntegralInRange(0, 3) == 0 ? 0.5 : 1.0;
    view.format = input.ConsumeBool() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;

    std::vector<Operation> operations;
    const int count = input.ConsumeIntegralInRange(1, 24);
    for (int i = 0; i < count && input.remaining_bytes() > 0; ++i) {
        operations.push_back(AnyOperation(input));
    }
    vcl::DrawingRecord merged;
    std::vector<vcl::DrawingRecord> oneByOne(operations.size());
    std::vector<const vcl::DrawingRecord*> each;
    for (std::size_t i = 0; i < operations.size(); ++i) {
        operations[i](merged);
        operations[i](oneByOne[i]);
        each.push_back(&oneByOne[i]);
    }
    const QImage expected = Painted(each, view);
    for (int paint = 0; paint < 3; ++paint) {
        const QImage image = Painted({&merged}, view);
        if (image != expected) {
            // Whether the records painted one by one still paint what they did tells a fault of
            // the merging from pixels that Qt paints differently from one paint to the next.
            ReportFirstDifference(image, expected, paint);
            const QImage again = Painted(each, view);
            std::fprintf(stderr, "one by one again: %s\n",
                         again == expected ? "the same"
                         : again == image  ? "as merged"
                                           : "different from both");
        }
        FUZZ_EXPECT(image == expected);
    }
    return 0;
}
