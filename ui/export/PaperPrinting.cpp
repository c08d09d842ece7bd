/*
 * Takes paper content to a printer, a preview window or PDF bytes. Printing and preview first
 * fetch the export module through the caller's PrintSetup and stop with a message if there is
 * none; PDF bytes are made without the module. The module calls back into PaintPages for the
 * pages. When the user chose a PDF file as the printer's output, the module only reports file,
 * layout and resolution, and the file is rendered and written here.
 */
#include "ui/export/PaperPrinting.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include "files/AtomicFile.h"
#include "ui/export/ExportModule.h"
#include "ui/export/PictureExport.h"
#include "ui/paper/PaperOutput.h"

namespace {

// Shows the failure itself, so callers just return on null.
const ExportModule* Module(const PrintSetup& setup) {
    QString missing;
    const ExportModule* module = setup.loadModule(missing);
    if (module == nullptr) {
        setup.showFailure(QStringLiteral("Drucken"),
                          QStringLiteral("Drucken ist nicht möglich.\n\n%1").arg(missing));
    }
    return module;
}

}  // namespace

QByteArray PaperPdf(const PaperContent& content, const QString& title) {
    QByteArray contents;
    QBuffer buffer(&contents);
    buffer.open(QIODevice::WriteOnly);
    // An empty array is the sign of failure that callers test for; a partly written buffer is
    // dropped.
    if (!WritePaperPdf(content, buffer, A4Paper(content.Orientation()), kPdfResolution, title)) {
        return {};
    }
    return contents;
}

void PrintPaper(const PrintSetup& setup, const PaperContent& content, const QString& documentName) {
    const ExportModule* module = Module(setup);
    if (module == nullptr) {
        return;
    }
    QString target;
    ExportModule::FileOutput file;
    // The results No and Yes need nothing more; only Failed and ToFile are handled below.
    const auto printed = module->print(
        setup.parent, documentName, content.Orientation(), setup.askPrinter,
        [&content](QPagedPaintDevice& page) { return PaintPages(content, page); }, target, file);
    if (printed == ExportModule::Printed::Failed) {
        setup.showFailure(QStringLiteral("Drucken"),
                          QStringLiteral("Das Quadrat konnte nicht auf „%1“ gedruckt werden.")
                              .arg(QDir::toNativeSeparators(target)));
    } else if (printed == ExportModule::Printed::ToFile) {
        // Printing into a file writes it as a save does: complete, or not at all.
        QByteArray contents;
        QBuffer buffer(&contents);
        buffer.open(QIODevice::WriteOnly);
        // Stands for a failed rendering; a failed write replaces it with the text of its error
        // code.
        QString reason = QStringLiteral("Die Daten ließen sich nicht erzeugen.");
        // Uses the page and resolution set up in the dialog, where PaperPdf takes A4 and
        // kPdfResolution.
        bool written = WritePaperPdf(content, buffer, file.layout, file.resolution, documentName);
        if (written) {
            const int error = WriteFileAtomically(
                QFile::encodeName(file.fileName).toStdString(),
                std::string_view(contents.constData(), static_cast<std::size_t>(contents.size())));
            written = error == 0;
            if (!written) {
                reason = QString::fromStdString(FileErrorText(error));
            }
        }
        if (!written) {
            setup.showFailure(QStringLiteral("Drucken"),
                              QStringLiteral("Das Quadrat konnte nicht in die Datei „%1“ gedruckt "
                                             "werden.\n\n%2")
                                  .arg(QDir::toNativeSeparators(file.fileName), reason));
        }
    }
}

void PreviewPaper(const PrintSetup& setup, const PaperContent& content,
                  const QString& documentName) {
    const ExportModule* module = Module(setup);
    if (module == nullptr) {
        return;
    }
    if (module->preview(setup.parent, content.Orientation(), [&content](QPagedPaintDevice& page) {
            return PaintPages(content, page);
        })) {
        // Runs once the preview has closed, with the same content object the preview showed, and
        // goes through the printer set-up again.
        PrintPaper(setup, content, documentName);
    }
}
