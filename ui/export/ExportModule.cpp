#include "ui/export/ExportModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "files/ModuleFileCheck.h"

namespace {

using Entry = const ExportModule* (*)();

QString ModuleMessage(const QString& path, const QString& problem) {
    return QStringLiteral("Das Exportmodul „%1“ %2").arg(QDir::toNativeSeparators(path), problem);
}

}  // namespace

const ExportModule* LoadExportModuleFrom(const QString& path, QString& error) {
    const std::string problem =
        CheckModuleFile(QFile::encodeName(path).toStdString(), kExportModuleEntry);
    if (!problem.empty()) {
        error = ModuleMessage(path, QString::fromStdString(problem));
        return nullptr;
    }
    QLibrary library(path);
    if (const auto entry = reinterpret_cast<Entry>(library.resolve(kExportModuleEntry))) {
        if (const ExportModule* module = entry()) {
            return module;
        }
    }
    // What the loader says is in English; the likely cause is a library the module needs.
    error = ModuleMessage(path, QStringLiteral("lässt sich nicht laden; vielleicht fehlt eine "
                                               "Bibliothek, die es braucht (Qt Svg, Qt Print "
                                               "Support)."));
    return nullptr;
}

const ExportModule* LoadExportModule(QString& error) {
    static const ExportModule* loaded = nullptr;
    if (loaded == nullptr) {
        // In lib/zifferon/modules beside the program's folder, installed as in the build tree;
        // the window program lies one folder deeper, in libexec/zifferon.
        QDir folder(QCoreApplication::applicationDirPath());
        if (folder.path().endsWith(QStringLiteral("/libexec/zifferon"))) {
            folder.cdUp();
        }
        loaded = LoadExportModuleFrom(
            QDir::cleanPath(folder.filePath(QStringLiteral("../lib/zifferon/modules/"
                                                           "zifferon-export.so"))),
            error);
    }
    return loaded;
}
