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

#include "support/MainWindow.h"
#include "ui/Form1.h"
#include "ui/export/PictureCommands.h"
#include "vcl/forms/FormLoader.h"

namespace {

void Finish(MainWindow& form) {
    QGuiApplication::clipboard()->clear();
    form.reset();
}

void CopyCommand(benchmark::State& state) {
    MainWindow form = ShowMainWindow(state, {});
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
    MainWindow form = ShowMainWindow(state, {});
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
    MainWindow form = ShowMainWindow(state, {});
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
