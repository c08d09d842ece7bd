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

#include "ui/Form1.h"
#include "vcl/FormLoader.h"
#include "vcl/PictureView.h"

namespace {

std::unique_ptr<TForm1> FullScreenWindowWithTheLargestSquare(benchmark::State& state) {
    std::optional<vcl::FormDescriptionError> fault;
    std::unique_ptr<TForm1> form = vcl::CreateFormFromDescription(Form1, fault);
    if (!form) {
        state.SkipWithError(fault->ToString().c_str());
        return nullptr;
    }
    form->SetClientWidth(1920);
    form->SetClientHeight(1080);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        state.SkipWithError("the window was not shown");
        return nullptr;
    }
    form->SpinEdit1->SetValue(49);
    form->SpinEdit2->SetValue(50);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QApplication::processEvents();
    QApplication::processEvents();
    return form;
}

void ZoomTo(vcl::PictureView& view, int percent) {
    view.SetZoom(percent, QPoint(0, 0));
    QApplication::processEvents();
    QApplication::processEvents();
}

void Close(std::unique_ptr<TForm1>& form) {
    form.reset();
    Form1 = nullptr;
}

void RepaintWindow(benchmark::State& state) {
    std::unique_ptr<TForm1> form = FullScreenWindowWithTheLargestSquare(state);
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
    Close(form);
}
BENCHMARK(RepaintWindow)->Arg(100)->Arg(25)->Unit(benchmark::kMillisecond);

// Alternates one notch in and one out over the middle of the picture, between the given step
// and the next larger one.
void WheelZoomStep(benchmark::State& state) {
    std::unique_ptr<TForm1> form = FullScreenWindowWithTheLargestSquare(state);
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
    Close(form);
}
BENCHMARK(WheelZoomStep)->Arg(100)->Arg(25)->Unit(benchmark::kMillisecond);

}  // namespace
