// The two commands whose Qt libraries are large and needed rarely: writing SVG (Qt Svg) and
// printing (Qt Print Support, which brings CUPS along). They live in a module of their own that
// the program loads the first time one of them is used, so that no start of the program pays
// for loading those libraries.
#pragma once

#include <QPageLayout>
#include <QRect>
#include <QString>
#include <functional>

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

struct ExportModule {
    // Writes an SVG document with the given view box (one unit a pixel of a 96 dpi screen) to
    // device, which is open for writing; paint draws the picture. False when writing failed.
    bool (*writeSvg)(QIODevice& device, QRect viewBox,
                     const std::function<void(QPainter& painter)>& paint);

    enum class Printed { No, Yes, Failed, ToFile };
    // What the user chose to print into a PDF file instead of onto a printer: the file, and the
    // page and resolution the printer was set up with.
    struct FileOutput {
        QString fileName;
        QPageLayout layout;
        int resolution = 0;
    };
    // Prints: a high-resolution printer for the document, on paper in the orientation given
    // unless the user chooses another, set up by ask (or, when ask
    // is empty, by the print dialog over parent), then paintPage paints the pages. No when the
    // user cancelled; Failed when the page could not be painted, with the printer's name in
    // target. ToFile, with nothing painted, when the printer writes a PDF file: the caller
    // writes that file itself, so that it is replaced only once it is complete.
    Printed (*print)(QWidget* parent, const QString& documentName,
                     QPageLayout::Orientation orientation,
                     const std::function<bool(QPrinter& printer)>& ask,
                     const std::function<bool(QPagedPaintDevice& page)>& paintPage, QString& target,
                     FileOutput& file);

    // Shows the pages as they will print on A4 in the orientation given, in a window of its
    // own ("Druckvorschau – Zifferon") over parent, until it is closed; paintPages paints every
    // page on the preview's printer. True when the user asked to print from it.
    bool (*preview)(QWidget* parent, QPageLayout::Orientation orientation,
                    const std::function<bool(QPagedPaintDevice& device)>& paintPages);
};

// The entry point the module exports: a function without arguments that returns the module.
inline constexpr char kExportModuleEntry[] = "ZifferonExportModule";

// The installed module, loaded on first use and kept; nothing when it cannot be loaded, with a
// German message in error that names the module's file and says what is wrong with it.
const ExportModule* LoadExportModule(QString& error);
// The module in the file at path, checked before it is loaded (files/ModuleFileCheck.h), so that
// a damaged file is reported instead of crashing the program.
const ExportModule* LoadExportModuleFrom(const QString& path, QString& error);
