// The picture's context menu: from asking for it to its first complete picture, against a plain
// Qt menu with the same texts and separators. On Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <memory>
#include <vector>

#include "support/MainWindow.h"
#include "vcl/picture/PictureView.h"

namespace {

// Opens a menu of these actions, paints it once whole and closes it.
void OpenAndPaint(const QList<QAction*>& actions) {
    QMenu menu;
    menu.addActions(actions);
    menu.popup(QPoint(100, 100));
    QApplication::processEvents();
    QImage picture(menu.size(), QImage::Format_ARGB32_Premultiplied);
    menu.render(&picture);
    benchmark::DoNotOptimize(picture.constBits());
    menu.close();
}

void PictureMenu(benchmark::State& state) {
    MainWindow form = ShowMainWindow(state, {});
    if (!form) {
        return;
    }
    const QList<QAction*> actions = form->PictureArea()->actions();
    for (auto _ : state) {
        OpenAndPaint(actions);
    }
}
BENCHMARK(PictureMenu)->Unit(benchmark::kMillisecond);

// The same texts and separators as plain actions of a plain Qt menu.
void PlainQtMenu(benchmark::State& state) {
    MainWindow form = ShowMainWindow(state, {});
    if (!form) {
        return;
    }
    std::vector<std::unique_ptr<QAction>> own;
    QList<QAction*> actions;
    for (const QAction* action : form->PictureArea()->actions()) {
        own.push_back(std::make_unique<QAction>(action->text()));
        own.back()->setSeparator(action->isSeparator());
        own.back()->setEnabled(action->isEnabled());
        actions.push_back(own.back().get());
    }
    for (auto _ : state) {
        OpenAndPaint(actions);
    }
}
BENCHMARK(PlainQtMenu)->Unit(benchmark::kMillisecond);

}  // namespace
