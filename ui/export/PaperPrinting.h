// Printing, the print preview and the PDF file of something on paper (ui/paper/), for the
// square's commands and the worksheets alike.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class PaperContent;
class QPrinter;
class QWidget;
struct ExportModule;

struct PrintSetup {
    QWidget* parent = nullptr;
    // The module that prints (ui/export/ExportModule.h), with a message when it cannot load.
    std::function<const ExportModule*(QString& error)> loadModule;
    // Sets up the printer; empty for the print dialog.
    std::function<bool(QPrinter& printer)> askPrinter;
    std::function<void(const QString& title, const QString& text)> showFailure;
};

// The print dialog, then every page on the printer; a printer that writes a PDF file gets the
// file written atomically, on the page chosen. Failures are shown with what names them.
void PrintPaper(const PrintSetup& setup, const PaperContent& content, const QString& documentName);
// The print preview; its "Drucken …" goes on as PrintPaper.
void PreviewPaper(const PrintSetup& setup, const PaperContent& content,
                  const QString& documentName);
// The PDF file on A4 in the content's orientation, as saved.
QByteArray PaperPdf(const PaperContent& content, const QString& title);
