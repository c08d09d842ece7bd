// The export module's code: SVG through Qt Svg, printing through Qt Print Support. Loaded by
// LoadExportModule (ui/export/ExportModule.h) the first time one of them is used.
#include <QBoxLayout>
#include <QDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSvgGenerator>

#include "ui/export/ExportModule.h"

namespace {

// The size and the view box come from the same rectangle, so a picture of 794 by 1123 units also
// measures 794 by 1123 pixels at 96 dpi.
bool WriteSvg(QIODevice& device, QRect viewBox, const std::function<void(QPainter&)>& paint) {
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setTitle(QStringLiteral("Zifferon"));
    generator.setResolution(96);
    generator.setSize(viewBox.size());
    generator.setViewBox(viewBox);
    QPainter painter;
    // When painting cannot begin, paint is never called.
    if (!painter.begin(&generator)) {
        return false;
    }
    paint(painter);
    // Ending the painter is what completes the SVG document on the device, so its result is the
    // one to return.
    return painter.end();
}

ExportModule::Printed Print(QWidget* parent, const QString& documentName,
                            QPageLayout::Orientation orientation,
                            const std::function<bool(QPrinter&)>& ask,
                            const std::function<bool(QPagedPaintDevice&)>& paintPage,
                            QString& target, ExportModule::FileOutput& file) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    // Set before the dialog or ask runs, so that it is only a preset the user can change.
    printer.setPageOrientation(orientation);
    bool accepted = false;
    if (ask) {
        accepted = ask(printer);
    } else {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("Drucken"));
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted) {
        return ExportModule::Printed::No;
    }
    // Checked only after acceptance, since the dialog can switch the output to PDF, and before
    // painting, since painting on the printer would itself write the file.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        file = {printer.outputFileName(), printer.pageLayout(), printer.resolution()};
        return ExportModule::Printed::ToFile;
    }
    if (!paintPage(printer)) {
        // The printer ends with this call, so its name is handed out through target.
        target = printer.printerName();
        return ExportModule::Printed::Failed;
    }
    return ExportModule::Printed::Yes;
}

bool Preview(QWidget* parent, QPageLayout::Orientation orientation,
             const std::function<bool(QPagedPaintDevice&)>& paintPages) {
    // Declared before the window, so that it outlives the preview widget, which keeps a pointer to
    // it.
    QPrinter printer(QPrinter::HighResolution);
    // Margins of 12 mm on each side leave 186 by 273 mm of an upright A4 page.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation,
                                      QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
    QDialog window(parent);
    window.setWindowTitle(QStringLiteral("Druckvorschau – Zifferon"));
    auto* layout = new QVBoxLayout(&window);
    auto* pages = new QPrintPreviewWidget(&printer, &window);
    // The widget asks for the pages while exec() runs, so holding paintPages by reference is
    // enough.
    QObject::connect(pages, &QPrintPreviewWidget::paintRequested, pages,
                     [&paintPages](QPrinter* device) { paintPages(*device); });
    pages->setViewMode(QPrintPreviewWidget::SinglePageView);
    pages->setZoomMode(QPrintPreviewWidget::FitInView);
    layout->addWidget(pages, 1);
    auto* buttons = new QHBoxLayout;
    auto* print = new QPushButton(QStringLiteral("Drucken …"), &window);
    auto* close = new QPushButton(QStringLiteral("Schließen"), &window);
    buttons->addStretch(1);
    buttons->addWidget(print);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    // Only this button accepts; closing the window in another way rejects, and Preview returns
    // false.
    QObject::connect(print, &QPushButton::clicked, &window, &QDialog::accept);
    QObject::connect(close, &QPushButton::clicked, &window, &QDialog::reject);
    window.resize(720, 820);
    return window.exec() == QDialog::Accepted;
}

// Filled by position: the order must stay that of the function pointers in ExportModule.
const ExportModule kModule{WriteSvg, Print, Preview};

}  // namespace

// Named as kExportModuleEntry.
extern "C" Q_DECL_EXPORT const ExportModule* ZifferonExportModule() {
    // C linkage keeps the symbol's name unmangled, so that QLibrary::resolve finds it. The table
    // is static, and callers must not delete it.
    return &kModule;
}
