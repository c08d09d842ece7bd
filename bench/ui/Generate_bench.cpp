// The Generate command from the click on "Erzeugen!" to the end of the first repaint that shows
// the new square, for small, middle and the largest orders, on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "support/MainWindow.h"

namespace {

void Generate(benchmark::State& state) {
    MainWindow form = ShowMainWindow(state, {.rows = static_cast<int>(state.range(0)),
                                             .startNumber = 50,
                                             .client = QSize(),
                                             .generate = false});
    if (!form) {
        return;
    }
    for (auto _ : state) {
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QApplication::processEvents();  // the queued repaint that shows the new picture
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}
BENCHMARK(Generate)->Arg(3)->Arg(25)->Arg(49)->Unit(benchmark::kMicrosecond);

}  // namespace
