// Qt's system locale in the program is German whatever the locale it is started in, and the
// environment and the C library's locale are the user's again once the application is made.
// Each locale needs a process of its own (Qt reads its system locale once), so the test runs
// itself as the probe.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>
#include <QProcess>
#include <QString>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "vcl/forms/Application.h"

namespace {

const char* gSelf = nullptr;

// In the probe: what Qt's file dialog writes for a file of 1,536 bytes from 4 March 2026,
// LC_ALL as the program sees it after the start, and the C library's character set.
int Probe(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const TApplication application(argc, argv);
    const QLocale system = QLocale::system();
    const char* all = std::getenv("LC_ALL");
    std::printf("%s|%s|%s\n", qPrintable(system.formattedDataSize(1536)),
                qPrintable(system.toString(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)),
                                           QLocale::ShortFormat)),
                all != nullptr ? all : "-");
    return 0;
}

TEST(GermanSystemLocale, QtWritesSizesAndDatesTheGermanWayInAnyLocale) {
    for (const char* locale : {"C.UTF-8", "en_US.UTF-8", "de_DE.UTF-8", "POSIX"}) {
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LC_TIME", "LC_NUMERIC", "LANGUAGE"}) {
            environment.remove(name);
        }
        environment.insert("LANG", locale);
        probe.setProcessEnvironment(environment);
        probe.start(gSelf, {"--probe"});
        ASSERT_TRUE(probe.waitForFinished(30000)) << locale;
        EXPECT_EQ(probe.readAllStandardOutput().trimmed().toStdString(),
                  "1,50 KiB|04.03.26 05:06|-")
            << locale;
    }
    // A user's LC_ALL is the user's again afterwards.
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    probe.setProcessEnvironment(environment);
    probe.start(gSelf, {"--probe"});
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(probe.readAllStandardOutput().trimmed().toStdString(),
              "1,50 KiB|04.03.26 05:06|C.UTF-8");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--probe") {
        return Probe(argc, argv);
    }
    gSelf = argv[0];
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
