// The cost of the largest picture the program draws, the table of a 49 x 49 square from 50 with
// its sums (2 * 49^2 + 4 lines and 50^2 numbers), drawn by the window's own Generate command:
// recording it, replaying the part the window shows, and replaying all of it.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string_view>

#include "ui/Form1.h"
#include "vcl/forms/FormLoader.h"
#include "vcl/graphics/Colors.h"

namespace {

const QRect kVisible(0, 0, 186, 191);  // what the window shows at its designed size

// The main window, not shown, with its fields set to the largest square.
std::unique_ptr<TForm1> LargestSquareWindow() {
    std::optional<vcl::FormDescriptionError> fault;
    std::unique_ptr<TForm1> form = vcl::CreateFormFromDescription(Form1, fault);
    if (form) {
        form->SpinEdit1->SetValue(49);
        form->SpinEdit2->SetValue(50);
    }
    return form;
}

QImage Blank(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(vcl::ToQColor(clBtnFace));
    return image;
}

void Replay(const vcl::DrawingRecord& record, QImage& image, const QRect& clip) {
    QPainter painter(&image);
    record.Replay(painter, clip);
}

// Generate without its repaint: erasing, building the square and recording its table.
void BM_GenerateRecord(benchmark::State& state) {
    auto form = LargestSquareWindow();
    for (auto _ : state) {
        form->Button1Click();
        benchmark::DoNotOptimize(form->Picture().Bounds());
    }
}
BENCHMARK(BM_GenerateRecord)->Unit(benchmark::kMicrosecond);

void BM_ReplayVisiblePart(benchmark::State& state) {
    auto form = LargestSquareWindow();
    form->Button1Click();
    QImage window = Blank(kVisible.size());
    for (auto _ : state) {
        Replay(form->Picture(), window, kVisible);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReplayVisiblePart)->Unit(benchmark::kMicrosecond);

// Painting the whole picture from the record, as a window showing all of it would.
void BM_ReplayWholePicture(benchmark::State& state) {
    auto form = LargestSquareWindow();
    form->Button1Click();
    const QRect bounds = form->Picture().Bounds();
    QImage image = Blank(QSize(bounds.right() + 1, bounds.bottom() + 1));
    for (auto _ : state) {
        Replay(form->Picture(), image, image.rect());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReplayWholePicture)->Unit(benchmark::kMillisecond);

// The heap the recorded picture holds, per operation; measured once, the time is of no
// interest. The record's tables grow once and are kept for the next picture, so a first picture
// is measured in a fresh window.
void BM_RecordMemory(benchmark::State& state) {
    double bytes = 0;
    for (auto _ : state) {
        auto form = LargestSquareWindow();
        const std::size_t before = mallinfo2().uordblks;
        form->Button1Click();
        bytes = static_cast<double>(mallinfo2().uordblks - before);
    }
    constexpr double operations = 2.0 * 49 * 49 + 4 + 50 * 50;
    state.counters["bytes"] = bytes;
    state.counters["bytes_per_op"] = bytes / operations;
}
BENCHMARK(BM_RecordMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Shows the main window holding the largest picture (or none), paints it and ends: run under
// `/usr/bin/time -v` for the peak memory that holding the picture costs.
int HoldPicture(bool full) {
    auto form = LargestSquareWindow();
    if (full) {
        form->Button1Click();
    }
    form->show();
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
    return form->Picture().IsEmpty() == full ? 1 : 0;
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
