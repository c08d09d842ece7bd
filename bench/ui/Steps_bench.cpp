// The step window with the largest square, 49 x 49 from 50, in a 1920 x 1080 window: one step
// from the key press to the end of the repaint that shows it, against one scroll step of the
// main window at the same size (an arrow key on the focused picture) in the same run; the
// shortcut to the new window's first complete picture; and the whole walk played at the
// fastest speed. On Qt's offscreen platform, or on an X server with QT_QPA_PLATFORM=xcb.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QSlider>
#include <QTest>

#include "support/MainWindow.h"
#include "ui/steps/StepCommand.h"
#include "ui/steps/StepTable.h"
#include "ui/steps/StepWindow.h"
#include "vcl/picture/PictureView.h"

namespace {

const QSize kScreen(1920, 1080);

// The main window with the 49 x 49 square and a step window for it, at full size, shown.
struct Windows {
    MainWindow form;
    QPointer<StepWindow> steps;
};

Windows OpenStepWindow(benchmark::State& state) {
    Windows windows{ShowMainWindow(state, {.client = kScreen}), nullptr};
    if (!windows.form) {
        return windows;
    }
    windows.steps = windows.form->Steps()->Open();
    windows.steps->resize(kScreen);
    if (!QTest::qWaitForWindowActive(windows.steps)) {
        state.SkipWithError("the step window was not shown");
    }
    QApplication::processEvents();
    return windows;
}

// Right and Left by turns, in the middle of the walk.
void StepKey(benchmark::State& state) {
    Windows windows = OpenStepWindow(state);
    if (!windows.steps) {
        return;
    }
    windows.steps->Table->SetShown(1200);
    QApplication::processEvents();
    bool forth = true;
    for (auto _ : state) {
        QTest::keyClick(QApplication::focusWidget(), forth ? Qt::Key_Right : Qt::Key_Left);
        QApplication::processEvents();
        forth = !forth;
    }
    if (!windows.steps->Table->Painted()) {
        state.SkipWithError("the last step was not painted");
    }
}
BENCHMARK(StepKey)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Down and Up by turns on the main window's focused picture, in the middle of the square.
void MainWindowScrollStep(benchmark::State& state) {
    MainWindow form = ShowMainWindow(state, {.client = kScreen});
    if (!form) {
        return;
    }
    vcl::PictureView& view = *form->PictureArea();
    view.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&view, Qt::Key_PageDown);
    QApplication::processEvents();
    bool down = true;
    for (auto _ : state) {
        QTest::keyClick(&view, down ? Qt::Key_Down : Qt::Key_Up);
        QApplication::processEvents();
        down = !down;
    }
}
BENCHMARK(MainWindowScrollStep)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The shortcut's action to the end of the new window's first paint; the window is closed again
// outside the timing.
void OpenToFirstPicture(benchmark::State& state) {
    MainWindow form = ShowMainWindow(state, {.client = kScreen});
    if (!form) {
        return;
    }
    for (auto _ : state) {
        form->Steps()->Action->trigger();
        StepWindow* steps = form->Steps()->Windows().back();
        steps->resize(kScreen);  // before its first paint, as a window manager would place it
        while (!steps->Table->Painted()) {
            QApplication::processEvents();
        }
        state.PauseTiming();
        delete steps;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenToFirstPicture)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// All 2401 steps at the fastest speed, each painted before the next.
void PlayWholeWalk(benchmark::State& state) {
    Windows windows = OpenStepWindow(state);
    if (!windows.steps) {
        return;
    }
    StepWindow& steps = *windows.steps;
    steps.Speed->setValue(StepWindow::FastestSpeed);
    int painted = 0;
    for (auto _ : state) {
        steps.First();
        steps.TogglePlay();
        while (steps.Playing() || !steps.Table->Painted()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        painted = steps.Table->Shown();
    }
    state.counters["steps"] = painted;
    state.counters["step interval ms"] = steps.StepInterval();
}
BENCHMARK(PlayWholeWalk)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
