// The built program on a real X server: starts Xvfb on a free display, starts zifferon, drives
// it with xdotool as a user would (type, Tab, click "Erzeugen!"), takes a screenshot and checks
// the 3 x 3 table pixel by pixel.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

pid_t xvfb = -1;

// A display number with neither a socket nor a lock file: no server runs there.
int FreeDisplay() {
    for (int display = 90; display < 400; ++display) {
        const std::string n = std::to_string(display);
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + n) &&
            !std::filesystem::exists("/tmp/.X" + n + "-lock")) {
            return display;
        }
    }
    return -1;
}

bool StartXvfb(int display) {
    const std::string name = ":" + std::to_string(display);
    xvfb = fork();
    if (xvfb == 0) {
        execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
    for (int i = 0; i < 200; ++i) {
        if (std::filesystem::exists(socket)) {
            setenv("DISPLAY", name.c_str(), 1);
            return true;
        }
        if (waitpid(xvfb, nullptr, WNOHANG) == xvfb) {
            return false;
        }
        QThread::msleep(50);
    }
    return false;
}

void StopXvfb() {
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
}

// Runs xdotool with the arguments; its standard output, or nothing when it failed.
std::optional<QString> Xdotool(const QStringList& arguments) {
    QProcess process;
    process.start("timeout", QStringList{"20", "xdotool"} + arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

class EndToEnd : public testing::Test {
protected:
    void TearDown() override {
        program_.terminate();
        if (!program_.waitForFinished(5000)) {
            program_.kill();
            program_.waitForFinished(5000);
        }
    }

    // Moves the pointer to a point of the client area and clicks there.
    void ClickAt(int x, int y) {
        ASSERT_TRUE(Xdotool({"mousemove", QString::number(origin_.x() + x),
                             QString::number(origin_.y() + y), "click", "1"}));
    }
    void Keys(const QStringList& keys) { ASSERT_TRUE(Xdotool(QStringList{"key"} + keys)); }
    void Type(const QString& text) { ASSERT_TRUE(Xdotool({"type", "--delay", "30", text})); }

    QProcess program_;
    QPoint origin_;
};

TEST_F(EndToEnd, TypesAnOrderAndDrawsTheThreeByThreeSquare) {
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.start(ZIFFERON_EXECUTABLE, {});
    ASSERT_TRUE(program_.waitForStarted(10000));

    const std::optional<QString> window = Xdotool({"search", "--sync", "--name", "^Zifferon$"});
    ASSERT_TRUE(window && !window->isEmpty()) << "the window did not appear";
    const QString id = window->split('\n').first();
    const std::optional<QString> geometry = Xdotool({"getwindowgeometry", "--shell", id});
    ASSERT_TRUE(geometry);
    int width = 0;
    int height = 0;
    for (const QString& line : geometry->split('\n')) {
        const QStringList pair = line.split('=');
        if (pair.size() != 2) {
            continue;
        }
        if (pair[0] == "X") origin_.setX(pair[1].toInt());
        if (pair[0] == "Y") origin_.setY(pair[1].toInt());
        if (pair[0] == "WIDTH") width = pair[1].toInt();
        if (pair[0] == "HEIGHT") height = pair[1].toInt();
    }
    // The client area of the designed window, at its designed place (no window manager here).
    EXPECT_EQ(QSize(width, height), QSize(288, 191));
    EXPECT_EQ(origin_, QPoint(192, 143));

    // A 5 typed into the rows field, Tab, a 1 into the start field, then 3 rows again, as a
    // user corrects a typing; then the button.
    ClickAt(186 + 23 + 20, 44 + 11);
    Keys({"ctrl+a"});
    Type("5");
    Keys({"Tab"});
    Keys({"ctrl+a"});
    Type("1");
    Keys({"shift+Tab", "ctrl+a"});
    Type("3");
    ClickAt(186 + 17 + 37, 135 + 12);
    QThread::msleep(500);

    const QImage shot =
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
            QImage::Format_RGB32);
    auto pixel = [&](int x, int y) { return shot.pixel(origin_.x() + x, origin_.y() + y); };
    const QRgb black = qRgb(0, 0, 0);
    const QRgb background = pixel(1, 1);
    ASSERT_NE(background, black);
    for (int line : {14, 32, 50}) {
        EXPECT_EQ(pixel(line, 47), black) << "vertical line " << line;
        EXPECT_EQ(pixel(47, line), black) << "horizontal line " << line;
        EXPECT_EQ(pixel(line, 13), background);
    }
    for (int along : {14, 50, 85}) {
        EXPECT_EQ(pixel(67, along), black);
        EXPECT_EQ(pixel(68, along), black);
        EXPECT_EQ(pixel(along, 67), black);
        EXPECT_EQ(pixel(along, 68), black);
        EXPECT_EQ(pixel(86, along), black);
        EXPECT_EQ(pixel(along, 86), black);
    }
    EXPECT_EQ(pixel(69, 40), background);
    EXPECT_EQ(pixel(87, 40), background);
    EXPECT_EQ(pixel(40, 87), background);
    // Ink in every number's box: nine numbers and seven sums.
    for (int row : {18, 36, 54, 72}) {
        for (int column : {18, 36, 54, 72}) {
            if (row == 72 && column == 72) {
                continue;
            }
            bool ink = false;
            for (int y = row; y < row + 13; ++y) {
                for (int x = column; x < column + 12; ++x) {
                    ink = ink || pixel(x, y) != background;
                }
            }
            EXPECT_TRUE(ink) << column << "," << row;
        }
    }
    EXPECT_EQ(program_.state(), QProcess::Running);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no X server.
    if (testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    const int display = FreeDisplay();
    if (display < 0 || !StartXvfb(display)) {
        std::fprintf(stderr, "could not start Xvfb\n");
        StopXvfb();
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result = 1;
    {
        QGuiApplication application(argc, argv);
        result = RUN_ALL_TESTS();
    }
    StopXvfb();
    return result;
}
