// A full-screen window (client area 1920 x 1080) showing the largest picture, the 49 x 49 table
// from 50: a repaint of the whole window at 100 % and at 25 % (where nearly all of its lines and
// numbers are in view), and one zoom step by the Ctrl+wheel, from the event to the end of the
// repaint that shows it. On Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "support/MainWindow.h"
#include "ui/Form1.h"
#include "vcl/forms/FormLoader.h"
#include "vcl/picture/PictureView.h"

namespace {

void ZoomTo(vcl::PictureView& view, int percent) {
    view.SetZoom(percent, QPoint(0, 0));
    QApplication::processEvents();
    QApplication::processEvents();
}

void RepaintWindow(benchmark::State& state) {
    MainWindow form = ShowMainWindow(state, {.client = QSize(1920, 1080)});
    if (!form) {
        return;
    }
    ZoomTo(*form->PictureArea(), static_cast<int>(state.range(0)));
    // Every widget of the window painted afresh, as on an exposure of the whole window.
    QImage frame(form->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        form->render(&frame);
        benchmark::ClobberMemory();
    }
    state.counters["zoom %"] = static_cast<double>(state.range(0));
}
BENCHMARK(RepaintWindow)->Arg(100)->Arg(25)->Unit(benchmark::kMillisecond);

// Alternates one notch in and one out over the middle of the picture, between the given step
// and the next larger one.
void WheelZoomStep(benchmark::State& state) {
    MainWindow form = ShowMainWindow(state, {.client = QSize(1920, 1080)});
    if (!form) {
        return;
    }
    vcl::PictureView& view = *form->PictureArea();
    ZoomTo(view, static_cast<int>(state.range(0)));
    QWidget* viewport = view.viewport();
    const QPoint at = viewport->rect().center();
    int notch = 1;
    for (auto _ : state) {
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, 120 * notch),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        QApplication::processEvents();  // the repaint, and the scroll bars' layout after it
        QApplication::processEvents();
        notch = -notch;
    }
    state.counters["from %"] = static_cast<double>(state.range(0));
}
BENCHMARK(WheelZoomStep)->Arg(100)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace
