// The Generate command from the click on "Erzeugen!" to the end of the first repaint that shows
// the new square, for small, middle and the largest orders, on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "ui/Form1.h"
#include "vcl/FormLoader.h"

namespace {

void Generate(benchmark::State& state) {
    std::optional<vcl::FormDescriptionError> fault;
    std::unique_ptr<TForm1> form = vcl::CreateFormFromDescription(Form1, fault);
    if (!form) {
        state.SkipWithError(fault->ToString().c_str());
        return;
    }
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        state.SkipWithError("the window was not shown");
        return;
    }
    form->SpinEdit1->SetValue(static_cast<int>(state.range(0)));
    form->SpinEdit2->SetValue(50);
    for (auto _ : state) {
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        QApplication::processEvents();  // the queued repaint that shows the new picture
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
    form.reset();
    Form1 = nullptr;
}
BENCHMARK(Generate)->Arg(3)->Arg(25)->Arg(49)->Unit(benchmark::kMicrosecond);

}  // namespace
