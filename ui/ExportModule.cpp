/*
 * Loads the export library on first use and hands out its table of functions.
 */
#include "ui/ExportModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

using Entry = const ExportModule* (*)();

}  // namespace

const ExportModule* LoadExportModule(QString& error) {
    // Set only on success, so a failed load is tried again at the next call.
    static const ExportModule* loaded = nullptr;
    if (loaded != nullptr) {
        return loaded;
    }
    // In lib/zifferon/modules beside the program's folder, installed as in the build tree.
    QLibrary library(QDir(QCoreApplication::applicationDirPath())
                         .filePath(QStringLiteral("../lib/zifferon/modules/zifferon-export.so")));
    if (const auto entry = reinterpret_cast<Entry>(library.resolve("ZifferonExportModule"))) {
        // QLibrary's destructor does not unload the library, so the table outlives the local
        // object.
        loaded = entry();
        return loaded;
    }
    error = library.errorString();
    return nullptr;
}
