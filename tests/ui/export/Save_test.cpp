// "Speichern unter …": each file type as written, the type by extension or by filter, the
// suggested name and folder, and failures that leave nothing behind and say why.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "support/CaseName.h"
#include "support/ExportFixture.h"

namespace {

using FileType = PictureCommands::FileType;

class Save : public ExportFixture, public testing::WithParamInterface<SquareCase> {
protected:
    // Saves through the command, the dialog answered with the name and filter; returns the
    // path saved to.
    QString SaveAs(const QString& name, FileType filter) {
        const QString path = folder_.filePath(name);
        Commands().AskSaveFile = [path, filter](const QString&) {
            return PictureCommands::SaveChoice{path, filter};
        };
        Commands().SaveAs();
        return path;
    }
    QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
};

TEST_P(Save, PngIsThePictureAsTheWindowShowsIt) {
    Show(GetParam());
    const QString path = SaveAs("bild.png", FileType::Csv);  // the extension wins
    EXPECT_EQ(QImage(path, "png").convertToFormat(QImage::Format_RGB32), Grab());
}

TEST_P(Save, CsvIsTheTableWithCommas) {
    Show(GetParam());
    const QString path = SaveAs("tabelle", FileType::Csv);  // no extension: the filter's type
    EXPECT_EQ(Contents(path).toStdString(),
              QString(GetParam().text).replace('\t', ',').toStdString());
}

TEST_P(Save, SvgHasEveryNumberAsTextAtItsPlace) {
    Show(GetParam());
    const QString path = SaveAs("bild.SVG", FileType::Png);
    // Where the window draws each text: its box's top left corner, the baseline one ascent
    // below it.
    std::multiset<std::tuple<std::string, double, double>> expected;
    const int ascent = QFontMetrics(form().Canvas->Font.ToQFont()).ascent();
    for (const auto& entry : form().Picture().Entries()) {
        if (entry.isText) {
            expected.insert({entry.text.toStdString(), entry.box.left(), entry.box.top() + ascent});
        }
    }
    ASSERT_EQ(expected.size(), 16u);

    std::multiset<std::tuple<std::string, double, double>> texts;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    QString viewBox;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (svg.name() == u"svg") {
            viewBox = svg.attributes().value("viewBox").toString();
        } else if (svg.name() == u"g") {
            // Texts are placed in the picture's coordinates, with no transformation on the way.
            const QString transform = svg.attributes().value("transform").toString();
            EXPECT_TRUE(transform.isEmpty() || transform == "matrix(1,0,0,1,0,0)")
                << transform.toStdString();
        } else if (svg.name() == u"text") {
            const double x = svg.attributes().value("x").toDouble();
            const double y = svg.attributes().value("y").toDouble();
            texts.insert({svg.readElementText().toStdString(), x, y});
        }
    }
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_EQ(texts, expected);
    const QRect bounds = form().Picture().Bounds();
    EXPECT_EQ(viewBox, QString("%1 %2 %3 %4")
                           .arg(bounds.x())
                           .arg(bounds.y())
                           .arg(bounds.width())
                           .arg(bounds.height()));
}

TEST_P(Save, PdfHoldsEveryNumberAsText) {
    Show(GetParam());
    const QString path = SaveAs("quadrat.pdf", FileType::Png);
    EXPECT_EQ(Contents(path).left(5), "%PDF-");
    EXPECT_EQ(PdfWords(path), NumberWords(GetParam()));
}

// The page is A4 with the table centred on it: the numbers' boxes, as pdftotext finds them,
// are centred on the page within a few points (the numbers stand a little right of and below
// their boxes' lines, so their ink is not exactly centred).
TEST_F(Save, PdfCentresTheTableOnAnA4Page) {
    Show(SquareCases()[0]);
    const QString path = SaveAs("quadrat.pdf", FileType::Pdf);
    QProcess process;
    process.start("pdftotext", {"-bbox", path, "-"});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
    const QRegularExpressionMatch size = page.match(boxes);
    ASSERT_TRUE(size.hasMatch()) << boxes.toStdString();
    EXPECT_NEAR(size.captured(1).toDouble(), 595.3, 0.5);  // A4 in points
    EXPECT_NEAR(size.captured(2).toDouble(), 841.9, 0.5);
    QRectF ink;
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)")re");
    for (const QRegularExpressionMatch& box : word.globalMatch(boxes)) {
        ink |= QRectF(QPointF(box.captured(1).toDouble(), box.captured(2).toDouble()),
                      QPointF(box.captured(3).toDouble(), box.captured(4).toDouble()));
    }
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.center().x(), 595.3 / 2, 15);
    EXPECT_NEAR(ink.center().y(), 841.9 / 2, 15);
    // Scaled to the page's width within its margins of 15 mm (42.5 points).
    EXPECT_GT(ink.width(), (595.3 - 2 * 42.5) * 0.8);
}

// Under a desktop palette in colour, a saved picture has the colours the window shows.
class SaveInColour : public Save {
protected:
    void SetUp() override {
        plain_ = QApplication::palette();
        QPalette colour = plain_;
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) {
            colour.setColor(role, QColor(0xff, 0xf4, 0xd6));
        }
        colour.setColor(QPalette::WindowText, QColor(0x10, 0x30, 0x90));
        QApplication::setPalette(colour);
        Save::SetUp();
    }
    void TearDown() override {
        Save::TearDown();
        QApplication::setPalette(plain_);
    }
    QPalette plain_;
};

TEST_F(SaveInColour, PngHasTheWindowsColours) {
    Show(SquareCases()[0]);
    const QImage shown = Grab();
    ASSERT_FALSE(shown.allGray());
    EXPECT_EQ(
        QImage(SaveAs("bild.png", FileType::Png), "png").convertToFormat(QImage::Format_RGB32),
        shown);
}

INSTANTIATE_TEST_SUITE_P(Squares, Save, testing::ValuesIn(SquareCases()), CaseName());

using SaveDialog = ExportFixture;

TEST_F(SaveDialog, SuggestsTheSquaresNameInTheLastFolderUsed) {
    form().SpinEdit1->SetValue(7);
    form().SpinEdit2->SetValue(12);
    QTest::mouseClick(form().Button1, Qt::LeftButton);
    QTemporaryDir folder;
    QStringList suggested;
    Commands().AskSaveFile = [&](const QString& suggestedPath) {
        suggested << suggestedPath;
        return PictureCommands::SaveChoice{folder.filePath("q.csv"), FileType::Csv};
    };
    Commands().SaveAs();
    Commands().SaveAs();
    EXPECT_EQ(suggested, QStringList({QDir::current().filePath("zifferon-7x7-12.png"),
                                      QDir(folder.path()).filePath("zifferon-7x7-12.png")}));
}

TEST_F(SaveDialog, TheFileDialogOffersTheFourTypes) {
    QTest::mouseClick(form().Button1, Qt::LeftButton);
    QTemporaryDir folder;
    QStringList filters;
    QString selected;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        filters = dialog->nameFilters();
        selected = dialog->selectedFiles().value(0);
        // The user picks the SVG filter in the list of types and types a name without an
        // extension: the dialog adds ".svg".
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        if (types == nullptr) {
            return;
        }
        QTest::keyClick(types, Qt::Key_Down);  // from PNG to the next type
        dialog->selectFile(folder.filePath("bild"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<PictureCommands::SaveChoice> choice =
        Commands().AskSaveFile(folder.filePath("zifferon-3x3-1.png"));
    EXPECT_EQ(filters, QStringList({"PNG-Bild (*.png)", "SVG-Grafik (*.svg)",
                                    "PDF-Dokument (*.pdf)", "CSV-Tabelle (*.csv)"}));
    EXPECT_EQ(selected, folder.filePath("zifferon-3x3-1.png"));
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->fileName, folder.filePath("bild.svg"));
    EXPECT_EQ(choice->filterType, FileType::Svg);
}

// A save that cannot be done. The tests run as root on the CI machines, and root may write
// into a folder or over a file whatever their permissions say, so a folder or file made
// read-only by chmod would not fail there. These fail for everyone: a folder that does not
// exist, a folder that is a regular file, a name that is taken by a folder, and /proc, where
// nobody can create a file, not even root (so /proc/version is an existing file that nobody
// can replace).
struct Failure {
    const char* name;
    const char* path;  // inside the temporary folder, unless absolute
};

void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.name;
}

class SaveFailure : public ExportFixture, public testing::WithParamInterface<Failure> {};

TEST_P(SaveFailure, SaysWhyAndLeavesEverythingAsItWas) {
    QTest::mouseClick(form().Button1, Qt::LeftButton);
    QTemporaryDir folder;
    QDir(folder.path()).mkdir("ordner.png");
    QFile file(folder.filePath("datei"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("alt");
    file.close();
    const auto listing = [&] {
        QStringList all;
        for (const QString& dir : {folder.path(), folder.filePath("ordner.png")}) {
            all << QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        }
        // Of /proc only what a save there could have left.
        all << QDir("/proc").entryList({"zifferon*", "version?*"}, QDir::AllEntries | QDir::Hidden);
        return all;
    };
    const QStringList before = listing();
    const QString path = QDir(folder.path()).filePath(GetParam().path);
    const QByteArray version = [] {
        QFile f("/proc/version");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    QString message;
    QTimer::singleShot(0, [&message] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->close();
        }
    });
    Commands().AskSaveFile = [path](const QString&) {
        return PictureCommands::SaveChoice{path, FileType::Png};
    };
    Commands().SaveAs();

    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
    // Below the file's name the system's reason.
    const QStringList lines = message.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << message.toStdString();
    EXPECT_FALSE(lines[1].trimmed().isEmpty());
    EXPECT_EQ(listing(), before);
    QFile old(folder.filePath("datei"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "alt");
    QFile f("/proc/version");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), version);
}

INSTANTIATE_TEST_SUITE_P(Paths, SaveFailure,
                         testing::Values(Failure{"MissingFolder", "fehlt/q.png"},
                                         Failure{"FolderIsAFile", "datei/q.png"},
                                         Failure{"NameOfAFolder", "ordner.png"},
                                         Failure{"FolderNobodyMayWrite", "/proc/zifferon.png"},
                                         Failure{"FileNobodyMayChange", "/proc/version"}),
                         CaseName());

}  // namespace
