// The cost of the largest picture the program draws: the table of a 49 x 49 square with its sums,
// 2 * 49^2 + 4 lines and 50^2 numbers. It is recorded through a canvas and replayed into the part
// of the window that shows it, against drawing the same operations straight onto a raster of the
// whole picture.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string_view>

#include "vcl/Canvas.h"
#include "vcl/Colors.h"
#include "vcl/DrawingRecord.h"
#include "vcl/Form.h"
#include "vcl/IntToStr.h"

namespace {

constexpr int kOrder = 49;
constexpr int kPitch = 64;  // a
constexpr int kInset = 16;  // b
constexpr int kFar = kPitch * (kOrder + 2) - kInset;
constexpr int kTableSize = kFar + 16;  // 3264: the table and its right and bottom edges
const QRect kVisible(0, 0, 186, 191);  // what the window shows at its designed size

// Four-digit numbers in the cells, so that the sums have five.
int Cell(int row, int column) {
    return 1000 + kOrder * (row - 1) + (column - 1);
}

// The table in drawing order: for each row its top lines and numbers and the row sum, for each
// column its left lines and the column sum, the diagonal sum, the heavy lines and the far edges.
// line(x1, y1, x2, y2, width) and text(x, y, text) receive the operations.
template <class Line, class Text>
void DrawTable(Line&& line, Text&& text) {
    constexpr int a = kPitch;
    constexpr int b = kInset;
    constexpr int n = kOrder;
    for (int r = 1; r <= n; ++r) {
        int sum = 0;
        for (int c = 1; c <= n; ++c) {
            line(a * c - b, a * r - b, a * (n + 2) - b, a * r - b, 1);
            text(a * c, a * r, IntToStr(Cell(r, c)));
            sum += Cell(r, c);
        }
        text(a * (n + 1), a * r, IntToStr(sum));
    }
    for (int c = 1; c <= n; ++c) {
        int sum = 0;
        for (int r = 1; r <= n; ++r) {
            line(a * c - b, a * r - b, a * c - b, a * (n + 2) - b, 1);
            sum += Cell(r, c);
        }
        text(a * c, a * (n + 1), IntToStr(sum));
    }
    int diagonal = 0;
    for (int k = 1; k <= n; ++k) {
        diagonal += Cell(k, k);
    }
    text(a * (n + 1), a * (n + 1), IntToStr(diagonal));
    line(a * (n + 1) - b, a - b, a * (n + 1) - b, a * (n + 2) - b, 2);
    line(a - b, a * (n + 1) - b, a * (n + 2) - b, a * (n + 1) - b, 2);
    line(a * (n + 2) - b, a - b, a * (n + 2) - b, a * (n + 2) - b, 1);
    line(a - b, a * (n + 2) - b, a * (n + 2) - b, a * (n + 2) - b, 1);
}

void DrawTable(TCanvas& canvas) {
    DrawTable(
        [&canvas](int x1, int y1, int x2, int y2, int width) {
            canvas.Pen.Width = width;
            canvas.MoveTo(x1, y1);
            canvas.LineTo(x2, y2);
        },
        [&canvas](int x, int y, const String& text) { canvas.TextOut(x, y, text); });
    canvas.Pen.Width = 1;
}

// A record with a canvas in the form's font and colours, announcing changes as the form does.
struct Recorder {
    Recorder() {
        record.OnChanged = [this] { changed = true; };
        canvas.Brush.Color = clBtnFace;
    }
    vcl::DrawingRecord record;
    TCanvas canvas{record};
    bool changed = false;
};

QImage Window() {
    QImage image(kVisible.size(), QImage::Format_RGB32);
    image.fill(ToQColor(clBtnFace));
    return image;
}

void Replay(const vcl::DrawingRecord& record, QImage& image, const QRect& clip) {
    QPainter painter(&image);
    record.Replay(painter, clip);
}

void BM_RecordPicture(benchmark::State& state) {
    Recorder recorder;
    for (auto _ : state) {
        recorder.record.Clear();
        DrawTable(recorder.canvas);
        benchmark::DoNotOptimize(recorder.changed);
    }
}
BENCHMARK(BM_RecordPicture)->Unit(benchmark::kMicrosecond);

void BM_ReplayVisiblePart(benchmark::State& state) {
    Recorder recorder;
    DrawTable(recorder.canvas);
    QImage window = Window();
    for (auto _ : state) {
        Replay(recorder.record, window, kVisible);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReplayVisiblePart)->Unit(benchmark::kMicrosecond);

// What one Generate costs from the first operation to the window's first paint: recording, the
// bounds for the scroll range (which measures every text) and the replay of the visible part.
void BM_RecordBoundsAndReplay(benchmark::State& state) {
    Recorder recorder;
    QImage window = Window();
    for (auto _ : state) {
        recorder.record.Clear();
        DrawTable(recorder.canvas);
        benchmark::DoNotOptimize(recorder.record.Bounds());
        Replay(recorder.record, window, kVisible);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RecordBoundsAndReplay)->Unit(benchmark::kMicrosecond);

// The same in a new record, whose fonts are not measured yet and whose tables are not grown.
void BM_RecordBoundsAndReplayFresh(benchmark::State& state) {
    QImage window = Window();
    for (auto _ : state) {
        auto recorder = std::make_unique<Recorder>();
        DrawTable(recorder->canvas);
        benchmark::DoNotOptimize(recorder->record.Bounds());
        Replay(recorder->record, window, kVisible);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RecordBoundsAndReplayFresh)->Unit(benchmark::kMicrosecond);

// Painting the whole picture from the record, as scrolling over all of it would.
void BM_ReplayWholePicture(benchmark::State& state) {
    Recorder recorder;
    DrawTable(recorder.canvas);
    QImage image(kTableSize, kTableSize, QImage::Format_RGB32);
    image.fill(ToQColor(clBtnFace));
    for (auto _ : state) {
        Replay(recorder.record, image, image.rect());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReplayWholePicture)->Unit(benchmark::kMillisecond);

// The way without a record: every operation painted at once onto a raster of the whole table.
void BM_DirectPainterFullImage(benchmark::State& state) {
    QImage image(kTableSize, kTableSize, QImage::Format_RGB32);
    image.fill(ToQColor(clBtnFace));
    const TFont font;
    const QFont qFont = font.ToQFont();
    const int ascent = QFontMetrics(qFont).ascent();
    for (auto _ : state) {
        QPainter painter(&image);
        painter.setFont(qFont);
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(ToQColor(clBtnFace));
        DrawTable(
            [&painter](int x1, int y1, int x2, int y2, int width) {
                painter.setPen(QPen(Qt::black, width));
                painter.drawLine(x1, y1, x2, y2);
            },
            [&painter, &font, ascent](int x, int y, const String& text) {
                painter.setPen(ToQColor(font.Color));
                painter.drawText(x, y + ascent, text);
            });
        painter.end();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DirectPainterFullImage)->Unit(benchmark::kMillisecond);

// The heap a recorded picture holds (operations, side tables and the texts' strings), per
// operation; measured once, the time is of no interest.
void BM_RecordMemory(benchmark::State& state) {
    double bytes = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        auto recorder = std::make_unique<Recorder>();
        DrawTable(recorder->canvas);
        benchmark::DoNotOptimize(recorder->record.Bounds());
        bytes = static_cast<double>(mallinfo2().uordblks - before);
    }
    constexpr double operations = 2.0 * kOrder * kOrder + 4 + (kOrder + 1) * (kOrder + 1);
    state.counters["bytes"] = bytes;
    state.counters["bytes_per_op"] = bytes / operations;
}
BENCHMARK(BM_RecordMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Shows a form of the designed size holding the picture (or none), paints it and ends: run
// under `/usr/bin/time -v` for the peak memory that holding the picture costs.
int HoldPicture(bool full) {
    TForm form;
    form.SetClientWidth(288);
    form.SetClientHeight(191);
    if (full) {
        DrawTable(*form.Canvas);
    }
    form.show();
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
    return form.Picture().IsEmpty() == full ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    if (argc == 3 && std::string_view(argv[1]) == "--hold-picture") {
        return HoldPicture(std::string_view(argv[2]) == "full");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
