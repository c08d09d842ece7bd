#include "app/window/PictureFiles.h"

#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "app/cli/Messages.h"
#include "ui/Form1.h"
#include "ui/export/ExportModule.h"
#include "ui/export/PaperPrinting.h"
#include "ui/export/PictureCommands.h"
#include "ui/paper/WorksheetPaper.h"
#include "vcl/controls/SpinEdit.h"
#include "vcl/forms/Application.h"

namespace {

// What a caller's environment could change in a picture: the platform and its theme (a dark
// desktop palette), the widget style, and the scaling and font resolution of the screen.
constexpr const char* kQtSettings[] = {
    "QT_QPA_PLATFORM",
    "QT_QPA_PLATFORMTHEME",
    "QT_QPA_GENERIC_PLUGINS",
    "QT_STYLE_OVERRIDE",
    "QT_SCALE_FACTOR",
    "QT_SCREEN_SCALE_FACTORS",
    "QT_ENABLE_HIGHDPI_SCALING",
    "QT_AUTO_SCREEN_SCALE_FACTOR",
    "QT_SCALE_FACTOR_ROUNDING_POLICY",
    "QT_USE_PHYSICAL_DPI",
    "QT_FONT_DPI",
    "QT_DEVICE_PIXEL_RATIO",
};

// Qt's notes and warnings (such as a missing runtime folder, which offscreen pictures do not
// need) would only clutter a script's standard error; a fatal message ends the program with one
// line.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        SayError("cannot draw the picture: " + text.section('\n', 0, 0).simplified().toStdString());
        _exit(1);
    }
}

// The window that makes the pictures, created on the first call and kept until the process
// ends; nothing, with the reason, when it cannot be created.
TForm1* PictureWindow(std::string& reason) {
    static TApplication* application = nullptr;
    if (application == nullptr) {
        for (const char* name : kQtSettings) {
            unsetenv(name);
        }
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        static int argc = 1;
        static char name[] = "zifferon";
        static char* argv[] = {name, nullptr};
        qInstallMessageHandler(QuietMessages);
        application = new TApplication(argc, argv);
        QCoreApplication::setApplicationName("Zifferon");
        Application->CreateForm(Form1);
    }
    if (Form1 == nullptr) {
        reason = "the window cannot be created: " + Application->Error().toStdString();
    }
    return Form1;
}

PictureCommands::FileType FileTypeOf(OutputFormat format) {
    switch (format) {
        case OutputFormat::Svg:
            return PictureCommands::FileType::Svg;
        case OutputFormat::Pdf:
            return PictureCommands::FileType::Pdf;
        default:
            return PictureCommands::FileType::Png;
    }
}

}  // namespace

bool MakePicture(OutputFormat format, int order, int start, std::string& bytes,
                 std::string& reason) {
    TForm1* form = PictureWindow(reason);
    if (form == nullptr) {
        return false;
    }
    QString problem;
    if (format == OutputFormat::Svg && LoadExportModule(problem) == nullptr) {
        reason =
            "the SVG writer, lib/zifferon/modules/zifferon-export.so beside the program's "
            "folder, is missing or damaged";
        return false;
    }
    // The window's own Generate, from its fields.
    form->SpinEdit1->SetValue(order);
    form->SpinEdit2->SetValue(start);
    form->Button1Click();
    QByteArray contents;
    if (!form->Commands()->MakeFile(FileTypeOf(format), contents, problem)) {
        reason = "the picture cannot be made";
        return false;
    }
    bytes.assign(contents.constData(), static_cast<std::size_t>(contents.size()));
    return true;
}

bool MakeWorksheet(const WorksheetLine& line, std::string& bytes, std::string& reason) {
    if (PictureWindow(reason) == nullptr) {
        return false;
    }
    const WorksheetLayout layout{line.perPage, QString::fromStdString(line.heading), line.key};
    const QByteArray contents =
        PaperPdf(WorksheetPaper(MakePuzzles(line.request), layout), layout.heading);
    if (contents.isEmpty()) {
        reason = "the PDF writer failed";
        return false;
    }
    bytes.assign(contents.constData(), static_cast<std::size_t>(contents.size()));
    return true;
}
