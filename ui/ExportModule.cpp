#include "ui/ExportModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

using Entry = const ExportModule* (*)();

}  // namespace

const ExportModule* LoadExportModule(QString& error) {
    static const ExportModule* loaded = nullptr;
    if (loaded != nullptr) {
        return loaded;
    }
    // Installed beside the program in lib/zifferon/modules; in the build tree where it was built.
    const QStringList candidates = {
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral("../lib/zifferon/modules/zifferon-export.so")),
        QStringLiteral(ZIFFERON_BUILD_EXPORT_MODULE),
    };
    for (const QString& path : candidates) {
        QLibrary library(path);
        if (const auto entry = reinterpret_cast<Entry>(library.resolve("ZifferonExportModule"))) {
            loaded = entry();
            return loaded;
        }
        error = library.errorString();
    }
    return nullptr;
}
