// The program's main window for a benchmark: created from its description, shown on the test
// platform (at a given client size, or the designed one), with the fields set and, if asked, a
// square generated. On a fault the benchmark is skipped and nothing is returned.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "ui/Form1.h"
#include "vcl/forms/FormLoader.h"

struct MainWindowSettings {
    int rows = 49;
    int startNumber = 50;
    QSize client;  // empty: the designed size
    bool generate = true;
};

// Deletes the window and forgets the global that referred to it.
struct MainWindowDeleter {
    void operator()(TForm1* form) const {
        delete form;
        Form1 = nullptr;
    }
};
using MainWindow = std::unique_ptr<TForm1, MainWindowDeleter>;

inline MainWindow ShowMainWindow(benchmark::State& state, const MainWindowSettings& settings) {
    std::optional<vcl::FormDescriptionError> fault;
    MainWindow form(vcl::CreateFormFromDescription(Form1, fault).release());
    if (!form) {
        state.SkipWithError(fault->ToString().c_str());
        return nullptr;
    }
    if (!settings.client.isEmpty()) {
        form->SetClientWidth(settings.client.width());
        form->SetClientHeight(settings.client.height());
    }
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        state.SkipWithError("the window was not shown");
        return nullptr;
    }
    form->SpinEdit1->SetValue(settings.rows);
    form->SpinEdit2->SetValue(settings.startNumber);
    if (settings.generate) {
        QTest::mouseClick(form->Button1, Qt::LeftButton);
        // The picture's update and the scroll bars' layout after it are queued one after the
        // other.
        QApplication::processEvents();
        QApplication::processEvents();
    }
    return form;
}
