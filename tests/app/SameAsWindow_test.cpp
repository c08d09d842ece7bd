// The command line's squares are the window's own: for a few squares, every format the command
// line writes equals, byte for byte, what the window copies (TSV and HTML on the clipboard) or
// saves (CSV, PNG, SVG, PDF apart from its dates). The pictures stay the same whatever the
// caller's environment says about the platform, its theme, scaling and font resolution.
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/ExportFixture.h"
#include "ui/export/ExportModule.h"

namespace {

using FileType = PictureCommands::FileType;

struct Square {
    int order;
    int start;
};

// A PDF's creation date is the only thing that differs between two writes of one picture.
QByteArray WithoutDates(QByteArray pdf) {
    static const QRegularExpression date(R"(\(D:[^)]*\))");
    return QString::fromLatin1(pdf).replace(date, "(D:)").toLatin1();
}

// The command line's output for the square in the format, on standard output; the environment
// is the test's with the changes given.
QByteArray CommandLineOutput(const Square& square, const QString& format,
                             const QStringList& changes = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    for (const QString& change : changes) {
        environment.insert(change.section('=', 0, 0), change.section('=', 1));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(ZIFFERON_EXECUTABLE, {"--order", QString::number(square.order), "--start",
                                        QString::number(square.start), "--format", format});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return "failed: " + process.readAllStandardError();
    }
    const QByteArray bytes = process.readAllStandardOutput();
    return format == "pdf" ? WithoutDates(bytes) : bytes;
}

class SameAsWindow : public ExportFixture, public testing::WithParamInterface<Square> {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        Commands().LoadModule = [](QString& error) {
            return LoadExportModuleFrom(ZIFFERON_EXPORT_MODULE, error);
        };
        form().SpinEdit1->SetValue(GetParam().order);
        form().SpinEdit2->SetValue(GetParam().start);
        QTest::mouseClick(form().Button1, Qt::LeftButton);
    }

    // What the window's "Speichern unter …" writes as the type.
    QByteArray Saved(FileType type) {
        const QString path = folder_.filePath("quadrat");
        if (!Commands().SaveTo(path, type)) {
            return "not saved";
        }
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        return type == FileType::Pdf ? WithoutDates(bytes) : bytes;
    }

    QTemporaryDir folder_;
};

TEST_P(SameAsWindow, TextsAreTheWindowsCopyAndSave) {
    Commands().Copy();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(CommandLineOutput(GetParam(), "tsv"), copied->text().toUtf8());
    EXPECT_EQ(CommandLineOutput(GetParam(), "html"), copied->html().toUtf8());
    EXPECT_EQ(CommandLineOutput(GetParam(), "csv"), Saved(FileType::Csv));
}

TEST_P(SameAsWindow, PicturesAreTheWindowsSave) {
    for (const auto& [format, type] :
         {std::pair{"png", FileType::Png}, std::pair{"svg", FileType::Svg},
          std::pair{"pdf", FileType::Pdf}}) {
        const QByteArray saved = Saved(type);
        ASSERT_GT(saved.size(), 100) << format;
        EXPECT_TRUE(CommandLineOutput(GetParam(), format) == saved) << format;
    }
}

INSTANTIATE_TEST_SUITE_P(Squares, SameAsWindow,
                         testing::Values(Square{3, 1}, Square{5, 7}, Square{17, 50},
                                         Square{49, 50}),
                         [](const auto& test) {
                             return std::to_string(test.param.order) + "x" +
                                    std::to_string(test.param.order) + "from" +
                                    std::to_string(test.param.start);
                         });

// The caller's Qt settings: a platform without a display at hand, and a scaling and a font
// resolution, each of which would change a picture drawn under it.
class PictureEnvironment : public testing::TestWithParam<const char*> {};

TEST_P(PictureEnvironment, ChangesNothingInThePicture) {
    const Square square{7, 3};
    const QByteArray plain = CommandLineOutput(square, "png");
    ASSERT_TRUE(plain.startsWith("\x89PNG")) << plain.toStdString();
    EXPECT_TRUE(CommandLineOutput(square, "png", {GetParam()}) == plain);
    EXPECT_TRUE(CommandLineOutput(square, "svg", {GetParam()}) == CommandLineOutput(square, "svg"));
}

INSTANTIATE_TEST_SUITE_P(Settings, PictureEnvironment,
                         testing::Values("QT_QPA_PLATFORM=xcb", "QT_QPA_PLATFORM=wayland",
                                         "QT_SCALE_FACTOR=2", "QT_FONT_DPI=144"),
                         [](const auto& test) {
                             std::string name = test.param;
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

}  // namespace
