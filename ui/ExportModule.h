// The two commands whose Qt libraries are large and needed rarely: writing SVG (Qt Svg) and
// printing (Qt Print Support, which brings CUPS along). They live in a module of their own that
// the program loads the first time one of them is used, so that no start of the program pays
// for loading those libraries.
#pragma once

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

    enum class Printed { No, Yes, Failed };
    // Prints one page: a high-resolution printer for the document, set up by ask (or, when ask
    // is empty, by the print dialog over parent), then paintPage paints the page. No when the
    // user cancelled; Failed when the page could not be painted, with the printer's name or its
    // output file in target.
    Printed (*print)(QWidget* parent, const QString& documentName,
                     const std::function<bool(QPrinter& printer)>& ask,
                     const std::function<bool(QPagedPaintDevice& page)>& paintPage,
                     QString& target);
};

// The module, loaded on first use; nothing when it cannot be loaded, with the reason in error.
const ExportModule* LoadExportModule(QString& error);
