// Copying and saving the largest square (49 x 49 from start number 50) on Qt's offscreen
// platform: the copy command itself, the clipboard's image when another program asks for it,
// and saving as PNG, SVG, PDF and CSV; against the PDF as it was before the page layout of
// ui/paper/, the window's picture replayed onto one A4 page.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "support/MainWindow.h"
#include "ui/Form1.h"
#include "ui/export/PictureCommands.h"
#include "vcl/forms/FormLoader.h"

namespace {

// The clipboard is emptied while the window still exists. The reset then runs MainWindowDeleter,
// which also nulls Form1, and leaves the handle empty, so its destructor has nothing left to
// delete.
void Finish(MainWindow& form) {
    QGuiApplication::clipboard()->clear();
    form.reset();
}

void CopyCommand(benchmark::State& state) {
    // Empty settings take the defaults of MainWindowSettings, including generate, so there is a
    // picture to copy.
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
        // Each pass copies anew with the clock stopped, so the time covers just the request for
        // the image.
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
    // The benchmark's argument is both cast to FileType and used as index here, so the names must
    // keep the order of the enum's values.
    const char* names[] = {"png", "svg", "pdf", "csv"};
    state.SetLabel(names[state.range(0)]);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("q.") + names[state.range(0)]);
    qint64 size = 0;
    for (auto _ : state) {
        if (!form->Commands()->SaveTo(path, type)) {
            // Leaving the loop after an error still reaches Finish below.
            state.SkipWithError("could not save");
            break;
        }
        size = QFileInfo(path).size();
    }
    // Size of the last file written, in units of 1024 bytes: 2048 bytes give 2.
    state.counters["kB"] = static_cast<double>(size) / 1024;
    Finish(form);
}
BENCHMARK(Save)
    ->Arg(static_cast<int>(PictureCommands::FileType::Png))
    ->Arg(static_cast<int>(PictureCommands::FileType::Svg))
    ->Arg(static_cast<int>(PictureCommands::FileType::Pdf))
    ->Arg(static_cast<int>(PictureCommands::FileType::Csv))
    ->Unit(benchmark::kMillisecond);

// The window's drawing record scaled onto one A4 page with margins of 15 mm at 1200 dpi, into
// memory: the PDF that "Speichern unter …" wrote before the paper had a layout of its own.
void PictureOnOnePdfPage(benchmark::State& state) {
    MainWindow form = ShowMainWindow(state, {});
    if (!form) {
        return;
    }
    const vcl::DrawingRecord& record = form->Picture();
    const QRect bounds = record.Bounds();
    qint64 size = 0;
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        QPainter painter(&writer);
        const double scale = std::min(static_cast<double>(writer.width()) / bounds.width(),
                                      static_cast<double>(writer.height()) / bounds.height());
        painter.scale(scale, scale);
        painter.translate(-bounds.topLeft());
        painter.fillRect(bounds, Qt::lightGray);
        record.Replay(painter, bounds);
        painter.end();
        size = bytes.size();
    }
    state.counters["kB"] = static_cast<double>(size) / 1024;
    Finish(form);
}
BENCHMARK(PictureOnOnePdfPage)->Unit(benchmark::kMillisecond);

}  // namespace
