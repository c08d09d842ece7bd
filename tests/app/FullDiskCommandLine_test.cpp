// The command line's files on a full disk: the 49 x 49 square written over an existing file
// and as a new one, in each kind of file, with free space from none to plenty. Whatever the
// free space, the old file stays byte for byte or the new one is complete, nothing else is left
// in the folder, and a failure is one line that names the file and says why, with status 1.
//
// Mounting the small file system needs root; elsewhere the test is skipped with a line that
// says so.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

#include "support/SmallDisk.h"

namespace {

struct Written {
    int status = -1;
    QString err;
};

// Writes the 49 x 49 square from 50 into the file, as a script would.
Written WriteSquare(const QString& path) {
    QProcess process;
    process.start(ZIFFERON_EXECUTABLE, {"--order", "49", "--start", "50", "--output", path});
    Written written;
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit) {
        written.status = process.exitCode();
    }
    written.err = QString::fromLocal8Bit(process.readAllStandardError());
    return written;
}

// The file's bytes; a PDF without its creation dates, the only thing that differs between two
// writes of one picture.
QByteArray Contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    static const QRegularExpression date(R"(\(D:[^)]*\))");
    return path.endsWith(".pdf") ? QString::fromLatin1(bytes).replace(date, "(D:)").toLatin1()
                                 : bytes;
}

class FullDiskCommandLine : public testing::TestWithParam<const char*> {};

TEST_P(FullDiskCommandLine, NeverLosesAFileAndSaysWhyAWriteFailed) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    SmallDisk disk(scratch.filePath("klein"));
    if (!disk.Mount(64 * 1024)) {
        GTEST_SKIP() << "A small file system cannot be mounted here (" << std::strerror(errno)
                     << "); the full-disk writes need root.";
    }
    disk.Unmount();
    const QString name = GetParam();
    const QString roomy = scratch.filePath(name);
    ASSERT_EQ(WriteSquare(roomy).status, 0);
    const QByteArray expected = Contents(roomy);
    ASSERT_FALSE(expected.isEmpty());

    const qint64 page = 4096;
    const qint64 needed = (expected.size() + page - 1) / page * page;
    const QByteArray old = QByteArray("an old file that must stay\n").repeated(500);
    for (const bool overExisting : {true, false}) {
        for (const qint64 free :
             {qint64{0}, qint64{8 * 1024}, needed - page, needed, needed + page}) {
            SCOPED_TRACE(testing::Message()
                         << (overExisting ? "over a file" : "as a new file") << ", " << free
                         << " bytes free, the file needs " << expected.size());
            ASSERT_TRUE(disk.Mount(2 * (old.size() + needed) + 2 * 1024 * 1024));
            const QString path = disk.Path(name);
            if (overExisting) {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                ASSERT_EQ(file.write(old), old.size());
            }
            ASSERT_TRUE(disk.FillUpTo(free, "filler"));

            const Written written = WriteSquare(path);
            const QByteArray now = Contents(path);
            if (free >= needed) {
                EXPECT_EQ(written.status, 0) << written.err.toStdString();
                EXPECT_TRUE(now == expected) << "the file has " << now.size() << " bytes";
                EXPECT_EQ(written.err, "");
            } else {
                EXPECT_EQ(written.status, 1);
                EXPECT_TRUE(overExisting ? now == old : !QFile::exists(path))
                    << "a failed write left " << now.size() << " bytes";
                EXPECT_EQ(written.err.toStdString(), "zifferon: cannot write '" +
                                                         path.toStdString() +
                                                         "': No space left on device\n");
            }
            const QStringList left = disk.Names();
            EXPECT_EQ(left, overExisting || free >= needed ? QStringList({"filler", name})
                                                           : QStringList({"filler"}));
            disk.Unmount();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, FullDiskCommandLine,
                         testing::Values("quadrat.png", "quadrat.svg", "quadrat.pdf",
                                         "quadrat.csv"),
                         [](const auto& test) {
                             return QString(test.param).section('.', 1).toStdString();
                         });

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
