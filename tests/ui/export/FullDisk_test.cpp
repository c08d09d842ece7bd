// Saving the largest square onto a small file system of its own, filled to a chosen level: over
// an existing file and as a new one, in every format and by printing into a PDF file, with free
// space from none to plenty. Whatever the free space, the old file stays byte for byte or the
// new one is complete, nothing else is left in the folder, and every failure says why.
//
// The file system is a tmpfs mounted for each save, which needs root (the CI machines run the
// tests as root); elsewhere the test is skipped with a line that says so.
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>

#include "support/CaseName.h"
#include "support/ExportFixture.h"
#include "support/SmallDisk.h"

namespace {

using FileType = PictureCommands::FileType;

struct Format {
    const char* name;
    FileType type;
    bool printed;  // printed into a PDF file instead of saved
    const char* fileName;
};

void PrintTo(const Format& format, std::ostream* out) {
    *out << format.name;
}

// A PDF's creation date is the only thing that differs between two writes of one picture.
QByteArray WithoutDates(QByteArray pdf) {
    static const QRegularExpression date(R"(\(D:[^)]*\))");
    return QString::fromLatin1(pdf).replace(date, "(D:)").toLatin1();
}

class FullDisk : public ExportFixture, public testing::WithParamInterface<Format> {
protected:
    void SetUp() override {
        ExportFixture::SetUp();
        ASSERT_TRUE(scratch_.isValid());
        disk_ = std::make_unique<SmallDisk>(scratch_.filePath("klein"));
        if (!disk_->Mount(64 * 1024)) {
            GTEST_SKIP() << "A small file system cannot be mounted here (" << std::strerror(errno)
                         << "); the full-disk saves need root.";
        }
        disk_->Unmount();
        Commands().ShowFailure = [this](const QString&, const QString& text) { messages_ << text; };
        form().SpinEdit1->SetValue(49);
        QTest::mouseClick(form().Button1, Qt::LeftButton);
    }
    void TearDown() override {
        disk_.reset();
        ExportFixture::TearDown();
    }

    // Saves, or prints into the file, as the user would; true when no failure was reported.
    bool Save(const QString& path) {
        messages_.clear();
        if (GetParam().printed) {
            Commands().AskPrinter = [path](QPrinter& printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(path);
                return true;
            };
            Commands().Print();
        } else {
            Commands().SaveTo(path, GetParam().type);
        }
        return messages_.isEmpty();
    }
    QByteArray Contents(const QString& path) const {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        const QByteArray bytes = file.readAll();
        return GetParam().type == FileType::Pdf ? WithoutDates(bytes) : bytes;
    }

    QTemporaryDir scratch_;
    std::unique_ptr<SmallDisk> disk_;
    QStringList messages_;
};

TEST_P(FullDisk, NeverLosesAFileAndSaysWhyASaveFailed) {
    // The file as it is written where there is room.
    const QString roomy = scratch_.filePath(GetParam().fileName);
    ASSERT_TRUE(Save(roomy)) << messages_.join('\n').toStdString();
    const QByteArray expected = Contents(roomy);
    ASSERT_FALSE(expected.isEmpty());

    const qint64 page = 4096;
    const qint64 needed = (expected.size() + page - 1) / page * page;
    const QByteArray old = QByteArray("eine alte Datei, die bleiben soll\n").repeated(500);
    const qint64 levels[] = {
        0, 4 * 1024, 8 * 1024, 20 * 1024, needed - page, needed, needed + 1024 * 1024};
    int saves = 0, lost = 0, silent = 0, unknown = 0, litter = 0;
    for (const bool overExisting : {true, false}) {
        for (const qint64 free : levels) {
            SCOPED_TRACE(testing::Message()
                         << (overExisting ? "over a file" : "as a new file") << ", " << free
                         << " bytes free, the file needs " << expected.size());
            ASSERT_TRUE(disk_->Mount(2 * (old.size() + needed) + 2 * 1024 * 1024));
            const QString path = disk_->Path(GetParam().fileName);
            if (overExisting) {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                ASSERT_EQ(file.write(old), old.size());
            }
            ASSERT_TRUE(disk_->FillUpTo(free, "füller"));

            const bool saved = Save(path);
            ++saves;
            const QByteArray now = Contents(path);
            const bool complete = now == expected;
            const bool intact = overExisting ? now == old : !QFile::exists(path);
            lost += !complete && !intact;
            silent += saved && !complete;
            const QString message = messages_.join('\n');
            // The fallback for an errno without a German sentence of its own.
            unknown += message.contains("mit dem Fehler Nummer");
            const QStringList left = disk_->Names();
            const QStringList expectedLeft = saved || overExisting
                                                 ? QStringList{"füller", GetParam().fileName}
                                                 : QStringList{"füller"};
            litter += left.size() != expectedLeft.size();

            EXPECT_EQ(saved, free >= needed) << message.toStdString();
            if (saved) {
                EXPECT_TRUE(complete)
                    << "a save that reported success left " << now.size() << " bytes";
            } else {
                EXPECT_TRUE(intact) << "a failed save left " << now.size() << " bytes";
                EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path)))
                    << message.toStdString();
                EXPECT_TRUE(message.contains("Auf dem Datenträger ist nicht genug Platz."))
                    << message.toStdString();
            }
            EXPECT_EQ(QSet<QString>(left.begin(), left.end()),
                      QSet<QString>(expectedLeft.begin(), expectedLeft.end()));
            disk_->Unmount();
        }
    }
    EXPECT_EQ(lost + silent + unknown + litter, 0);
    std::cout << GetParam().name << ": " << saves << " saves, " << lost << " files lost, " << silent
              << " failures silent, " << unknown << " unknown errors, " << litter
              << " left litter\n";
    // The window still has its square.
    EXPECT_FALSE(form().Picture().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Formats, FullDisk,
                         testing::Values(Format{"Png", FileType::Png, false, "quadrat.png"},
                                         Format{"Svg", FileType::Svg, false, "quadrat.svg"},
                                         Format{"Pdf", FileType::Pdf, false, "quadrat.pdf"},
                                         Format{"Csv", FileType::Csv, false, "quadrat.csv"},
                                         Format{"PrintedToPdf", FileType::Pdf, true, "druck.pdf"}),
                         CaseName());

}  // namespace
