// Copying and saving the largest square (49 x 49 from start number 50) on Qt's offscreen
// platform: the copy command itself, the clipboard's image when another program asks for it,
// and saving as PNG, SVG, PDF and CSV.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ui/Form1.h"
#include "ui/PictureCommands.h"
#include "vcl/FormLoader.h"

namespace {

// The window with the 49 x 49 square drawn, or nothing (and the benchmark skipped).
std::unique_ptr<TForm1> LargestSquare(benchmark::State& state) {
    std::optional<vcl::FormDescriptionError> fault;
    std::unique_ptr<TForm1> form = vcl::CreateFormFromDescription(Form1, fault);
    if (!form) {
        state.SkipWithError(fault->ToString().c_str());
        return nullptr;
    }
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        state.SkipWithError("the window was not shown");
        return nullptr;
    }
    form->SpinEdit1->SetValue(49);
    form->SpinEdit2->SetValue(50);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QApplication::processEvents();
    return form;
}

void Finish(std::unique_ptr<TForm1>& form) {
    QGuiApplication::clipboard()->clear();
    form.reset();
    Form1 = nullptr;
}

void CopyCommand(benchmark::State& state) {
    std::unique_ptr<TForm1> form = LargestSquare(state);
    if (!form) {
        return;
    }
    for (auto _ : state) {
        form->Commands()->Copy();
    }
    Finish(form);
}
BENCHMARK(CopyCommand)->Unit(benchmark::kMillisecond);

void CopiedImageOnRequest(benchmark::State& state) {
    std::unique_ptr<TForm1> form = LargestSquare(state);
    if (!form) {
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        form->Commands()->Copy();
        state.ResumeTiming();
        benchmark::DoNotOptimize(QGuiApplication::clipboard()->mimeData()->imageData());
    }
    Finish(form);
}
BENCHMARK(CopiedImageOnRequest)->Unit(benchmark::kMillisecond);

void Save(benchmark::State& state) {
    std::unique_ptr<TForm1> form = LargestSquare(state);
    if (!form) {
        return;
    }
    const auto type = static_cast<PictureCommands::FileType>(state.range(0));
    const char* names[] = {"png", "svg", "pdf", "csv"};
    state.SetLabel(names[state.range(0)]);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("q.") + names[state.range(0)]);
    qint64 size = 0;
    for (auto _ : state) {
        if (!form->Commands()->SaveTo(path, type)) {
            state.SkipWithError("could not save");
            break;
        }
        size = QFileInfo(path).size();
    }
    state.counters["kB"] = static_cast<double>(size) / 1024;
    Finish(form);
}
BENCHMARK(Save)
    ->Arg(static_cast<int>(PictureCommands::FileType::Png))
    ->Arg(static_cast<int>(PictureCommands::FileType::Svg))
    ->Arg(static_cast<int>(PictureCommands::FileType::Pdf))
    ->Arg(static_cast<int>(PictureCommands::FileType::Csv))
    ->Unit(benchmark::kMillisecond);

}  // namespace
