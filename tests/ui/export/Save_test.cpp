// "Speichern unter …": each file type as written, the type by extension, the picture's colours
// under any theme, and failures that leave nothing behind and say why.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPalette>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <map>
#include <set>

#include "support/CaseName.h"
#include "support/ExportFixture.h"

namespace {

using FileType = PictureCommands::FileType;

// Saving through the command into a folder of the test's own.
class Saving : public ExportFixture {
protected:
    // Saves through the command, the dialog answered with the name and filter; returns the
    // path saved to.
    QString SaveAs(const QString& name, FileType filter) {
        const QString path = folder_.filePath(name);
        Commands().AskSaveFile = [path, filter](const QString&, const auto&) {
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

class Save : public Saving, public testing::WithParamInterface<SquareCase> {};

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

// The texts of an SVG file in document order, and whether anything in it is an image.
struct SvgTexts {
    QStringList texts;
    bool image = false;
    bool whiteBackground = false;
    bool wellFormed = false;
};
SvgTexts ReadSvg(const QString& path) {
    SvgTexts read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return read;
    }
    QXmlStreamReader svg(&file);
    bool first = true;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (svg.name() == u"image") {
            read.image = true;
        } else if (svg.name() == u"text") {
            read.texts << svg.readElementText().simplified();
        } else if (svg.name() == u"g" && first && svg.attributes().hasAttribute("fill") &&
                   svg.attributes().value("fill") != u"none") {
            // The first thing painted is the white sheet.
            read.whiteBackground = svg.attributes().value("fill") == u"#ffffff";
            first = false;
        }
    }
    read.wellFormed = !svg.hasError();
    return read;
}

TEST_P(Save, SvgHasTheTitleAndEveryNumberAsTextOnWhite) {
    Show(GetParam());
    const QString path = SaveAs("bild.SVG", FileType::Png);  // the extension wins
    const SvgTexts svg = ReadSvg(path);
    EXPECT_TRUE(svg.wellFormed);
    EXPECT_FALSE(svg.image);
    EXPECT_TRUE(svg.whiteBackground);
    ASSERT_FALSE(svg.texts.isEmpty());
    EXPECT_TRUE(svg.texts[0].startsWith("Magisches Quadrat 3 × 3, Startzahl "))
        << svg.texts[0].toStdString();
    // The texts are the page's words, in the order they are painted.
    QStringList words = svg.texts.mid(1).join(' ').split(' ');
    QStringList expected = PaperWords(GetParam());
    words.sort();
    expected.sort();
    EXPECT_EQ(words, expected);
}

TEST_P(Save, PdfHoldsEveryNumberAsText) {
    Show(GetParam());
    const QString path = SaveAs("quadrat.pdf", FileType::Png);
    EXPECT_EQ(Contents(path).left(5), "%PDF-");
    EXPECT_EQ(AfterTitle(PdfWords(path)), PaperWords(GetParam()));
}

// A word of a PDF as pdftotext finds it: its text, its page (from 0) and its box in points.
struct PdfWord {
    QString text;
    int page;
    QRectF box;
};
struct PdfPages {
    std::vector<QSizeF> pages;
    std::vector<PdfWord> words;
};
PdfPages ReadPdf(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-bbox", path, "-"});
    process.waitForFinished(30000);
    const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpression item(
        R"re(<page width="([\d.]+)" height="([\d.]+)"|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    PdfPages read;
    for (const QRegularExpressionMatch& m : item.globalMatch(boxes)) {
        if (!m.captured(1).isEmpty()) {
            read.pages.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
        } else {
            read.words.push_back(
                {m.captured(7), static_cast<int>(read.pages.size()) - 1,
                 QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                        QPointF(m.captured(5).toDouble(), m.captured(6).toDouble()))});
        }
    }
    return read;
}

// The page layout read back from the PDF: the pages and their orientation, the title, every
// number of the table in its part, no two words' boxes touching, and the numbers' size.
struct PageCase {
    const char* name;
    int order;
    int start;
    int pages;
    bool landscape;
    double smallestNumber;  // points, the height of a number's box
    int split;              // the last row and column of the first part, 0 for one part
};

void PrintTo(const PageCase& page, std::ostream* out) {
    *out << page.name;
}

class SavedPages : public ExportFixture, public testing::WithParamInterface<PageCase> {};

TEST_P(SavedPages, LayTheTableOnA4) {
    const PageCase& c = GetParam();
    form().SpinEdit1->SetValue(c.order);
    form().SpinEdit2->SetValue(c.start);
    QTest::mouseClick(form().Button1, Qt::LeftButton);
    QTemporaryDir folder;
    const QString path = folder.filePath("quadrat.pdf");
    ASSERT_TRUE(Commands().SaveTo(path, FileType::Pdf));
    const PdfPages pdf = ReadPdf(path);
    ASSERT_EQ(pdf.pages.size(), static_cast<std::size_t>(c.pages));
    for (const QSizeF& page : pdf.pages) {
        EXPECT_NEAR(std::max(page.width(), page.height()), 841.9, 0.5);  // A4
        EXPECT_NEAR(std::min(page.width(), page.height()), 595.3, 0.5);
        EXPECT_EQ(page.width() > page.height(), c.landscape);
    }
    MagicSquare square;
    square.Rows = c.order;
    square.StartNumber = c.start;
    square.BuildSquare();
    const SquareTable table(square);
    const std::int64_t n = c.order;
    const QString title = QString("Magisches Quadrat %1 × %1, Startzahl %2, magische Summe %3")
                              .arg(n)
                              .arg(c.start)
                              .arg(n * c.start + n * (n * n - 1) / 2);
    QStringList first;
    for (const PdfWord& word : pdf.words) {
        if (word.page == 0 && first.size() < 10) {
            first << word.text;
        }
    }
    EXPECT_EQ(first.join(' '), title);
    // Every number of the table on some page, as often as the table holds it (with the
    // diagonals' sums twice, in the table's corner and below it).
    std::map<QString, int> wanted;
    for (int r = 1; r <= table.Size(); ++r) {
        for (int col = 1; col <= table.Size(); ++col) {
            ++wanted[QString::number(table(r, col))];
        }
    }
    std::map<QString, int> found;
    for (const PdfWord& word : pdf.words) {
        ++found[word.text];
    }
    for (const auto& [number, count] : wanted) {
        EXPECT_GE(found[number], count) << number.toStdString();
    }
    // The numbers of the table, the row and column numbers apart (the start number 50 keeps
    // them apart).
    const auto inTable = [&wanted](const PdfWord& word) { return wanted.count(word.text) > 0; };
    EXPECT_EQ(found["Hauptdiagonale"], 1);
    EXPECT_EQ(found["Nebendiagonale"], 1);
    // No two words' boxes touch; numbers are at least the size asked for.
    double smallest = 1e9;
    for (std::size_t i = 0; i < pdf.words.size(); ++i) {
        const PdfWord& a = pdf.words[i];
        if (inTable(a) && a.box.top() > 60) {  // below the title
            smallest = std::min(smallest, a.box.height());
        }
        for (std::size_t j = i + 1; j < pdf.words.size(); ++j) {
            const PdfWord& b = pdf.words[j];
            if (a.page == b.page && a.box.top() > 60 && b.box.top() > 60) {
                ASSERT_FALSE(a.box.intersects(b.box))
                    << a.text.toStdString() << " and " << b.text.toStdString() << " on page "
                    << a.page;
            }
        }
    }
    EXPECT_GE(smallest, c.smallestNumber);

    // Each cell's number on its part's page, in its row (one baseline) and its column (one
    // centre); each part with its row and column numbers (below 50, apart from the table's).
    std::map<QString, PdfWord> at;
    for (const PdfWord& word : pdf.words) {
        at.emplace(word.text, word);
    }
    const auto part = [&c](int r, int col) {
        return c.split == 0 ? 0 : (r > c.split ? 2 : 0) + (col > c.split ? 1 : 0);
    };
    std::vector<std::set<int>> labels(pdf.pages.size());
    for (const PdfWord& word : pdf.words) {
        if (word.text.toInt() > 0 && word.text.toInt() < 50) {
            labels[static_cast<std::size_t>(word.page)].insert(word.text.toInt());
        }
    }
    for (int r = 1; r <= c.order; ++r) {
        for (int col = 1; col <= c.order; ++col) {
            const PdfWord& word = at[QString::number(table(r, col))];
            ASSERT_EQ(word.page, part(r, col)) << r << " " << col;
            EXPECT_EQ(labels[static_cast<std::size_t>(word.page)].count(r), 1U) << r;
            EXPECT_EQ(labels[static_cast<std::size_t>(word.page)].count(col), 1U) << col;
            if (col < c.order && part(r, col + 1) == word.page) {
                const PdfWord& right = at[QString::number(table(r, col + 1))];
                EXPECT_NEAR(right.box.bottom(), word.box.bottom(), 0.5);
                EXPECT_GT(right.box.left(), word.box.right());
            }
            if (r < c.order && part(r + 1, col) == word.page) {
                const PdfWord& below = at[QString::number(table(r + 1, col))];
                EXPECT_NEAR(below.box.center().x(), word.box.center().x(), 0.5);
                EXPECT_GT(below.box.top(), word.box.bottom());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Orders, SavedPages,
    testing::Values(PageCase{"Order7", 7, 50, 1, true, 20, 0},
                    PageCase{"Order15", 15, 50, 1, true, 9, 0},
                    // DejaVu Sans's box is 1.16 times its size: 6 points are a box of 7.
                    PageCase{"Order49", 49, 50, 4, true, 7, 25}),
    CaseName());

// Paper is white and its ink black under a dark desktop palette too: the files are the same as
// under the light one.
TEST_F(Save, PaperIsWhiteUnderADarkPalette) {
    Show(SquareCases()[0]);
    const QByteArray light = Contents(SaveAs("hell.svg", FileType::Svg));
    const QByteArray lightPdf = Contents(SaveAs("hell.pdf", FileType::Pdf));
    const QPalette plain = QApplication::palette();
    QPalette dark = plain;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        dark.setColor(role, QColor(0x20, 0x20, 0x20));
    }
    dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    QApplication::setPalette(dark);
    Show(SquareCases()[0]);  // drawn again, in the dark palette's colours
    const QByteArray svg = Contents(SaveAs("dunkel.svg", FileType::Svg));
    const QString pdf = SaveAs("dunkel.pdf", FileType::Pdf);
    QApplication::setPalette(plain);
    EXPECT_TRUE(svg == light);
    const QRegularExpression date(R"(\(D:[^)]*\))");
    EXPECT_EQ(QString::fromLatin1(Contents(pdf)).replace(date, "D"),
              QString::fromLatin1(lightPdf).replace(date, "D"));
    // Rendered, the page's corner and the gaps between the boxes are white, the ink black.
    QProcess render;
    render.start("pdftoppm", {"-r", "20", "-gray", "-singlefile", pdf, folder_.filePath("seite")});
    ASSERT_TRUE(render.waitForFinished(30000));
    const QImage page(folder_.filePath("seite.pgm"));
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(qGray(page.pixel(0, 0)), 255);
    int darkest = 255;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            darkest = std::min(darkest, qGray(page.pixel(x, y)));
        }
    }
    EXPECT_LT(darkest, 40);
}

// Under a desktop palette in colour or a dark one, the window shows its colours, but the saved
// picture and the clipboard's image are the classic light picture, byte for byte the one saved
// under the light palette (and so the command line's): a teacher on a dark desktop pastes it
// into a white document.
class SaveInColour : public Saving, public testing::WithParamInterface<QPalette (*)()> {};

QPalette Coloured() {
    QPalette colour = QApplication::palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) {
        colour.setColor(role, QColor(0xff, 0xf4, 0xd6));
    }
    colour.setColor(QPalette::WindowText, QColor(0x10, 0x30, 0x90));
    return colour;
}

QPalette Dark() {
    QPalette dark = QApplication::palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        dark.setColor(role, QColor(0x20, 0x20, 0x20));
    }
    dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    return dark;
}

TEST_P(SaveInColour, PngAndClipboardImageAreTheLightPicture) {
    Show(SquareCases()[1]);
    const QByteArray light = Contents(SaveAs("hell.png", FileType::Png));
    Commands().Copy();
    const QImage lightCopy =
        qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    const QPalette plain = QApplication::palette();
    QApplication::setPalette(GetParam()());
    Show(SquareCases()[1]);  // drawn again, in the palette's colours
    const QImage shown = Grab();
    const QByteArray saved = Contents(SaveAs("bunt.png", FileType::Png));
    Commands().Copy();
    const QImage copied =
        qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    QApplication::setPalette(plain);
    EXPECT_NE(shown, QImage::fromData(light).convertToFormat(QImage::Format_RGB32))
        << "the window shows the palette's colours";
    EXPECT_TRUE(saved == light);
    EXPECT_FALSE(copied.isNull());
    EXPECT_EQ(copied, lightCopy);
}

INSTANTIATE_TEST_SUITE_P(Palettes, SaveInColour, testing::Values(&Coloured, &Dark),
                         [](const auto& palette) {
                             return palette.param == &Dark ? "Dark" : "Coloured";
                         });

INSTANTIATE_TEST_SUITE_P(Squares, Save, testing::ValuesIn(SquareCases()), CaseName());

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
    Commands().AskSaveFile = [path](const QString&, const auto&) {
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
