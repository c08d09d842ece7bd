// The module that writes SVG and prints, damaged in the ways an install can be: the program
// never crashes on it, Save as SVG and Print say which module is wrong and how, and everything
// else goes on working. An intact copy of the module, beside them, works.
#include <elf.h>

#include <QFile>
#include <QLibraryInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>

#include "support/CaseName.h"
#include "support/ExportFixture.h"
#include "ui/export/ExportModule.h"

namespace {

using FileType = PictureCommands::FileType;

// The module as built, beside the tests' folder as beside the program's.
QString BuiltModule() {
    return QCoreApplication::applicationDirPath() + "/../lib/zifferon/modules/zifferon-export.so";
}

struct Damage {
    const char* name;
    // Makes the damaged module at path from the intact one.
    void (*make)(const QString& path);
    const char* problem;  // what the message says is wrong
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

QByteArray Intact() {
    QFile file(BuiltModule());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
}

const Damage kDamages[] = {
    {"Missing", [](const QString&) {}, "fehlt."},
    {"Empty", [](const QString& path) { Write(path, {}); }, "ist leer."},
    {"CutTo4096Bytes", [](const QString& path) { Write(path, Intact().left(4096)); },
     "ist unvollständig (abgeschnitten)."},
    // Cut in the middle of its last loaded segment, with its section headers gone too (as a
    // stripped-down module may come): only the segments show what is missing.
    {"CutInALoadedSegment",
     [](const QString& path) {
         QByteArray bytes = Intact();
         Elf64_Ehdr header;
         std::memcpy(&header, bytes.constData(), sizeof header);
         qsizetype cut = 0;
         for (int i = 0; i < header.e_phnum; ++i) {
             Elf64_Phdr segment;
             std::memcpy(&segment, bytes.constData() + header.e_phoff + i * sizeof segment,
                         sizeof segment);
             if (segment.p_type == PT_LOAD && segment.p_filesz > 1) {
                 cut = std::max<qsizetype>(cut, segment.p_offset + segment.p_filesz / 2);
             }
         }
         header.e_shoff = 0;
         header.e_shnum = 0;
         header.e_shstrndx = 0;
         bytes = bytes.left(cut);
         std::memcpy(bytes.data(), &header, sizeof header);
         Write(path, bytes);
     },
     "ist unvollständig (abgeschnitten)."},
    {"LastByteMissing", [](const QString& path) { Write(path, Intact().chopped(1)); },
     "ist unvollständig (abgeschnitten)."},
    {"AnotherLibrary",
     [](const QString& path) {
         QFile::copy(QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/libQt6Svg.so.6", path);
     },
     "ihm fehlt der Einstiegspunkt „ZifferonExportModule“"},
    {"AFolder", [](const QString& path) { QDir().mkpath(path); }, "ist ein Ordner, keine Datei."},
    {"NotALibrary", [](const QString& path) { Write(path, "#!/bin/sh\nexit 0\n"); },
     "keine ELF-Datei"},
    {"AnotherMachineClass",
     [](const QString& path) {
         QByteArray bytes = Intact();
         bytes[4] = 1;  // ELFCLASS32
         Write(path, bytes);
     },
     "für eine andere Rechnerarchitektur"},
};

class DamagedModule : public ExportFixture, public testing::WithParamInterface<Damage> {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        ASSERT_FALSE(Intact().isEmpty()) << BuiltModule().toStdString();
        module_ = folder_.filePath("zifferon-export.so");
        GetParam().make(module_);
        Commands().LoadModule = [this](QString& error) {
            return LoadExportModuleFrom(module_, error);
        };
        Commands().ShowFailure = [this](const QString&, const QString& text) { messages_ << text; };
        QTest::mouseClick(form().Button1, Qt::LeftButton);
    }
    // The failure reported, which names the module and says what is wrong with it.
    void ExpectTheModuleIsNamed() {
        ASSERT_EQ(messages_.size(), 1);
        EXPECT_TRUE(messages_[0].contains("Das Exportmodul „" + module_ + "“"))
            << messages_[0].toStdString();
        EXPECT_TRUE(messages_[0].contains(QString::fromUtf8(GetParam().problem)))
            << messages_[0].toStdString();
        messages_.clear();
    }

    QTemporaryDir folder_;
    QString module_;
    QStringList messages_;
};

TEST_P(DamagedModule, SvgAndPrintSayWhatIsWrongAndTheRestWorks) {
    const QString svg = folder_.filePath("bild.svg");
    EXPECT_FALSE(Commands().SaveTo(svg, FileType::Svg));
    ExpectTheModuleIsNamed();
    EXPECT_FALSE(QFile::exists(svg));

    const QString printed = folder_.filePath("druck.pdf");
    Commands().AskPrinter = [printed](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    };
    Commands().Print();
    ExpectTheModuleIsNamed();
    EXPECT_FALSE(QFile::exists(printed));

    // Generate and the other formats need no module.
    form().SpinEdit1->SetValue(5);
    QTest::mouseClick(form().Button1, Qt::LeftButton);
    EXPECT_EQ(TForm1Access::Rows(form()), 5);
    EXPECT_EQ(QImage(Grab()).size(), form().Picture().Bounds().size());
    EXPECT_TRUE(Commands().SaveTo(folder_.filePath("bild.png"), FileType::Png));
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();

    // Mended, the module works at once.
    QFile::remove(module_);
    QDir(module_).removeRecursively();
    ASSERT_TRUE(QFile::copy(BuiltModule(), module_));
    EXPECT_TRUE(Commands().SaveTo(svg, FileType::Svg)) << messages_.join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(svg));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedModule, testing::ValuesIn(kDamages), CaseName());

}  // namespace
