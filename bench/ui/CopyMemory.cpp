// Resident memory around "Kopieren" of the largest square (49 x 49 from 50), on Qt's offscreen
// platform: before the copy, after the copy and one request for its image (as a paste makes one),
// and after a new Generate of a 3 x 3 square. Each reading first hands freed memory back to the
// system (malloc_trim), so that it shows what the program still holds. Exits with status 1 when
// the last reading is more than 5 MB above the first: the clipboard is to keep what paints the
// copied picture, never the painted image.
#include <malloc.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <cstdio>
#include <memory>

#include "ui/Form1.h"
#include "ui/export/PictureCommands.h"
#include "vcl/forms/FormLoader.h"

namespace {

// VmRSS of this process in MB, or a negative number when it cannot be read.
double ResidentMegabytes() {
    malloc_trim(0);
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return -1;
    }
    double kilobytes = -1;
    char line[256];
    while (kilobytes < 0 && std::fgets(line, sizeof line, status) != nullptr) {
        std::sscanf(line, "VmRSS: %lf kB", &kilobytes);
    }
    std::fclose(status);
    return kilobytes < 0 ? -1 : kilobytes / 1024;
}

void Generate(TForm1& form, int rows) {
    form.SpinEdit1->SetValue(rows);
    form.SpinEdit2->SetValue(50);
    form.Button1Click();
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    std::optional<vcl::FormDescriptionError> fault;
    std::unique_ptr<TForm1> form = vcl::CreateFormFromDescription(Form1, fault);
    if (!form) {
        std::fprintf(stderr, "%s\n", fault->ToString().c_str());
        return 2;
    }
    form->show();
    Generate(*form, 49);
    const double before = ResidentMegabytes();

    form->Commands()->Copy();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || qvariant_cast<QImage>(data->imageData()).isNull()) {
        std::fprintf(stderr, "the clipboard holds no image\n");
        return 2;
    }
    const double copied = ResidentMegabytes();

    Generate(*form, 3);
    const double after = ResidentMegabytes();

    std::printf("resident memory around Copy of the 49 x 49 square\n");
    std::printf("  before Copy:                       %6.1f MB\n", before);
    std::printf("  after Copy and one image request:  %6.1f MB (%+.1f MB)\n", copied,
                copied - before);
    std::printf("  after Generate of 3 x 3:           %6.1f MB (%+.1f MB)\n", after,
                after - before);

    QGuiApplication::clipboard()->clear();
    form.reset();
    Form1 = nullptr;
    return before > 0 && after - before <= 5 ? 0 : 1;
}
