// The built program on a real X server: starts Xvfb on a free display, starts zifferon, drives
// it with xdotool as a user would (type, Tab, click "Erzeugen!", scroll and zoom keys), takes
// screenshots and checks the tables pixel by pixel.
#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <csignal>
#include <optional>
#include <string>

#include "support/XServer.h"
#include "ui/TableGeometry.h"

namespace {

using xserver::RunTool;
using xserver::RunToolForBytes;
using xserver::Xdotool;

class EndToEnd : public testing::Test {
protected:
    void TearDown() override {
        program_.terminate();
        if (!program_.waitForFinished(5000)) {
            program_.kill();
            program_.waitForFinished(5000);
        }
    }

    // Starts the program and waits for its window; notes where its client area lies.
    void Start() {
        program_.setProcessChannelMode(QProcess::ForwardedChannels);
        program_.start(ZIFFERON_EXECUTABLE, {});
        WaitForWindow();
    }

    void WaitForWindow() {
        ASSERT_TRUE(program_.waitForStarted(10000));
        const std::optional<QString> found = Xdotool({"search", "--sync", "--name", "^Zifferon$"});
        ASSERT_TRUE(found && !found->isEmpty()) << "the window did not appear";
        window_ = found->split('\n').first();
        const std::optional<QString> geometry = Xdotool({"getwindowgeometry", "--shell", window_});
        ASSERT_TRUE(geometry);
        for (const QString& line : geometry->split('\n')) {
            const QStringList pair = line.split('=');
            if (pair.size() != 2) {
                continue;
            }
            const int value = pair[1].toInt();
            if (pair[0] == "X")
                origin_.setX(value);
            if (pair[0] == "Y")
                origin_.setY(value);
            if (pair[0] == "WIDTH")
                size_.setWidth(value);
            if (pair[0] == "HEIGHT")
                size_.setHeight(value);
        }
    }

    // Moves the pointer to a point of the client area and clicks there.
    void ClickAt(int x, int y) {
        ASSERT_TRUE(Xdotool({"mousemove", QString::number(origin_.x() + x),
                             QString::number(origin_.y() + y), "click", "1"}));
    }
    void Keys(const QStringList& keys) { ASSERT_TRUE(Xdotool(QStringList{"key"} + keys)); }
    void Type(const QString& text) { ASSERT_TRUE(Xdotool({"type", "--delay", "30", text})); }
    void ClickGenerate() { ClickAt(186 + 17 + 37, 135 + 12); }

    // The client area once the table of order n shows (its top left corner is black), or as it
    // is after ten seconds.
    QImage ClientWithTable(int n) const {
        const int corner = TableGeometry(n).FirstLine();
        QImage client;
        for (int i = 0; i < 100; ++i) {
            client = Client();
            if (client.pixel(corner, corner) == qRgb(0, 0, 0)) {
                QThread::msleep(200);  // let the window finish painting
                return Client();
            }
            QThread::msleep(100);
        }
        return client;
    }

    // The client area once it shows what shows() looks for (and has finished painting), or as
    // it is after ten seconds.
    template <class Shows>
    QImage ClientWhen(const Shows& shows) const {
        QImage client;
        for (int i = 0; i < 100; ++i) {
            client = Client();
            if (shows(client)) {
                QThread::msleep(200);
                return Client();
            }
            QThread::msleep(100);
        }
        return client;
    }

    // The client area as the screen shows it now.
    QImage Client() const {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, origin_.x(), origin_.y(), size_.width(), size_.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Checks the grid of the table of order n: thin lines, heavy lines, edges.
    static void ExpectGrid(const QImage& client, int n) {
        const TableGeometry at(n);
        const int a = at.Pitch();
        const int b = at.Inset();
        const int first = at.FirstLine();
        const int heavy = at.SumsLine();
        const int edge = at.Edge();
        const QRgb black = qRgb(0, 0, 0);
        const QRgb background = client.pixel(1, 1);
        ASSERT_NE(background, black);
        const int between = first + a / 2 + 8;  // right of the first box's number
        for (int r = 1; r <= n; ++r) {
            const int line = a * r - b;
            EXPECT_EQ(client.pixel(line, between), black) << "vertical line " << line;
            EXPECT_EQ(client.pixel(between, line), black) << "horizontal line " << line;
            EXPECT_EQ(client.pixel(line, first - 1), background);
        }
        for (int along : {first, between, edge - 1}) {
            EXPECT_EQ(client.pixel(heavy - 1, along), black);
            EXPECT_EQ(client.pixel(heavy, along), black);
            EXPECT_EQ(client.pixel(along, heavy - 1), black);
            EXPECT_EQ(client.pixel(along, heavy), black);
            EXPECT_EQ(client.pixel(edge, along), black);
            EXPECT_EQ(client.pixel(along, edge), black);
        }
        EXPECT_EQ(client.pixel(heavy + 1, between), background);
        EXPECT_EQ(client.pixel(edge + 1, between), background);
        EXPECT_EQ(client.pixel(between, edge + 1), background);
        EXPECT_EQ(client.pixel(edge, edge), background);
        // Ink in every number's box.
        for (int r = 1; r <= n + 1; ++r) {
            for (int c = 1; c <= n + 1; ++c) {
                bool ink = false;
                for (int y = a * r; y < a * r + 13; ++y) {
                    for (int x = a * c; x < a * c + a - b - 2; ++x) {
                        ink = ink || client.pixel(x, y) != background;
                    }
                }
                EXPECT_TRUE(ink) << "box " << r << "," << c;
            }
        }
    }

    QProcess program_;
    QString window_;
    QPoint origin_;
    QSize size_;
};

TEST_F(EndToEnd, TypesAnOrderAndDrawsTheThreeByThreeSquare) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The client area of the designed window, at its designed place (no window manager here).
    EXPECT_EQ(size_, QSize(288, 191));
    EXPECT_EQ(origin_, QPoint(192, 143));
    // The title, for the title bar and the task bar, is the program's name alone.
    EXPECT_EQ(RunTool("xprop", {"-id", window_, "_NET_WM_NAME"}),
              QString(R"(_NET_WM_NAME(UTF8_STRING) = "Zifferon")"));
    // The window's class names the program, as its desktop entry expects.
    EXPECT_EQ(RunTool("xprop", {"-id", window_, "WM_CLASS"}),
              QString(R"(WM_CLASS(STRING) = "zifferon", "Zifferon")"));
    // The window carries its icon in every size drawn for it: _NET_WM_ICON holds, one after
    // the other, a width, a height and that many pixels.
    const std::optional<QString> icons =
        RunTool("xprop", {"-id", window_, "-len", "10000000", "-notype", "-f", "_NET_WM_ICON",
                          "32c", "=$0+", "_NET_WM_ICON"});
    ASSERT_TRUE(icons);
    // Each size carries the pixels of its icon file exactly (ARGB, not premultiplied).
    const QStringList values = icons->section('=', 1).split(',');
    QStringList sizes;
    for (qsizetype i = 0; i + 1 < values.size();) {
        const int width = values[i].trimmed().toInt();
        const int height = values[i + 1].trimmed().toInt();
        sizes << QString("%1x%2").arg(width).arg(height);
        const QImage drawn =
            QImage(width == 32
                       ? ZIFFERON_SOURCE_DIR "/ui/zifferon.png"
                       : QString(ZIFFERON_SOURCE_DIR "/packaging/icons/zifferon-%1.png").arg(width))
                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.size(), QSize(width, height));
        ASSERT_LE(i + 2 + qsizetype{width} * height, values.size());
        int differing = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                differing += values[i + 2 + qsizetype{y} * width + x].trimmed().toUInt() !=
                             drawn.pixel(x, y);
            }
        }
        EXPECT_EQ(differing, 0) << "pixels of the " << width << " x " << height << " icon";
        i += 2 + qsizetype{width} * height;
    }
    EXPECT_EQ(sizes.join(' ').toStdString(), "16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256");

    // A 5 typed into the rows field, Tab, a 1 into the start field, then back to correct the
    // order to 3; then the button.
    ClickAt(186 + 23 + 20, 44 + 11);
    Keys({"ctrl+a"});
    Type("5");
    Keys({"Tab", "ctrl+a"});
    Type("1");
    Keys({"shift+Tab", "ctrl+a"});
    Type("3");
    ClickGenerate();
    ExpectGrid(ClientWithTable(3), 3);
    EXPECT_EQ(program_.state(), QProcess::Running);
}

// Started with standard error closed, and with Qt told to report everything it does: what it
// writes to standard error must not end up in the X connection.
TEST_F(EndToEnd, AnswersWithStandardErrorClosed) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.*=true");
    program_.setProcessEnvironment(environment);
    program_.setStandardOutputFile(QProcess::nullDevice());
    program_.setChildProcessModifier([] { close(STDERR_FILENO); });
    program_.start(ZIFFERON_EXECUTABLE, {});
    ASSERT_NO_FATAL_FAILURE(WaitForWindow());
    ClickGenerate();
    ExpectGrid(ClientWithTable(3), 3);
    EXPECT_EQ(program_.state(), QProcess::Running);
}

// Started outside a login session, without XDG_RUNTIME_DIR: the window works and says nothing
// on standard error (Qt's note that it takes a folder of its own is no news for the user).
TEST_F(EndToEnd, SaysNothingWithoutARuntimeFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    program_.setProcessEnvironment(environment);
    program_.setStandardOutputFile(QProcess::nullDevice());
    program_.start(ZIFFERON_EXECUTABLE, {});
    ASSERT_NO_FATAL_FAILURE(WaitForWindow());
    ClickGenerate();
    ExpectGrid(ClientWithTable(3), 3);
    program_.terminate();
    ASSERT_TRUE(program_.waitForFinished(10000));
    EXPECT_EQ(QString::fromLocal8Bit(program_.readAllStandardError()), "");
}

// Also makes the README's picture: with ZIFFERON_SCREENSHOT=path the window is saved there.
TEST_F(EndToEnd, DrawsTheFiveByFiveSquareFromTheKeyboard) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ClickAt(186 + 23 + 20, 44 + 11);
    Keys({"Up"});  // 3 -> 5
    Keys({"Tab", "ctrl+a"});
    Type("7");
    Keys({"Tab", "space"});
    const QImage client = ClientWithTable(5);
    ExpectGrid(client, 5);
    if (const QByteArray path = qgetenv("ZIFFERON_SCREENSHOT"); !path.isEmpty()) {
        EXPECT_TRUE(client.save(QString::fromLocal8Bit(path)));
    }
}

// The largest square in the real window: scrolled from the keyboard to its far corner and back,
// zoomed out to 25 %, in to 50 % and back to 100 % with the zoom keys.
TEST_F(EndToEnd, ScrollsAndZoomsTheLargestSquareFromTheKeyboard) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ClickAt(186 + 23 + 20, 44 + 11);
    Keys({"ctrl+a"});
    Type("49");
    ClickGenerate();
    const QImage drawn = ClientWithTable(49);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb background = drawn.pixel(120, 56);  // between the first line and the numbers
    ASSERT_NE(background, black);
    const auto column = [&](const QImage& client, int x) {
        return client.pixel(x, 60) == black && client.pixel(x, 100) == black &&
               client.pixel(x, 150) == black;
    };
    // At the top left corner, 100 %: thin lines at 48, 112 and 176, pitch 64.
    const auto atOrigin = [&](const QImage& client) {
        return column(client, 48) && column(client, 112) && !column(client, 49) &&
               client.pixel(56, 48) == black && client.pixel(56, 49) == background;
    };
    // At the far corner, 100 %: the heavy line (two pixels) before the sums, a thin line 63
    // pixels left of it.
    const auto atFarCorner = [&](const QImage& client) {
        for (int x = 64; x < 180; ++x) {
            if (column(client, x) && column(client, x + 1) && column(client, x - 63)) {
                return true;
            }
        }
        return false;
    };
    // Zoomed out from the top left corner: the first line at offset, the next ones pitch apart,
    // each one pixel wide (at 25 %: 12 + 16 k; at 50 %: 24 + 32 k).
    const auto zoomedOut = [&](int offset, int pitch) {
        return [=, &background](const QImage& client) {
            const int gap = offset + 2;              // between a line and the numbers below it
            const int between = offset + pitch / 2;  // between two vertical lines
            for (int x = offset; x < 160; x += pitch) {
                if (client.pixel(x, gap) != black || client.pixel(x + 1, gap) != background ||
                    client.pixel(between, x) != black ||
                    client.pixel(between, x + 1) != background) {
                    return false;
                }
            }
            return true;
        };
    };
    const auto quarter = zoomedOut(12, 16);
    const auto half = zoomedOut(24, 32);
    EXPECT_TRUE(atOrigin(drawn));
    EXPECT_FALSE(atFarCorner(drawn));

    ClickAt(100, 100);  // the picture takes the focus
    Keys({"End"});
    EXPECT_TRUE(atFarCorner(ClientWhen(atFarCorner)));
    Keys({"Home"});
    EXPECT_TRUE(atOrigin(ClientWhen(atOrigin)));

    Keys({"ctrl+minus", "ctrl+minus", "ctrl+minus", "ctrl+minus"});
    EXPECT_TRUE(quarter(ClientWhen(quarter)));
    Keys({"ctrl+plus", "ctrl+equal", "Home"});  // 33 %, 50 %, about the centre
    EXPECT_TRUE(half(ClientWhen(half)));
    Keys({"ctrl+0", "Home"});
    const QImage back = ClientWhen(atOrigin);
    EXPECT_TRUE(atOrigin(back));
    // The picture as first drawn, inside the focus frame.
    EXPECT_TRUE(back.copy(2, 2, 160, 160) == drawn.copy(2, 2, 160, 160));
    EXPECT_EQ(program_.state(), QProcess::Running);
}

// Ctrl+C in the running program, then another program reads the clipboard: the table as text,
// and the picture as a PNG image that is the window's picture pixel for pixel.
TEST_F(EndToEnd, CopiesTheSquareForOtherPrograms) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ClickGenerate();  // 3 rows, start number 1; the focus is on the button
    const QImage client = ClientWithTable(3);
    Keys({"ctrl+c"});
    const QStringList read = {"-selection", "clipboard", "-o", "-t"};
    std::optional<QString> text;
    for (int i = 0; i < 50 && !text; ++i) {
        text = RunTool("xclip", read + QStringList{"text/plain"});
        if (!text) {
            QThread::msleep(100);
        }
    }
    EXPECT_EQ(text, QString("8\t1\t6\t15\n3\t5\t7\t15\n4\t9\t2\t15\n15\t15\t15\t15"));
    const std::optional<QByteArray> png = RunToolForBytes("xclip", read + QStringList{"image/png"});
    ASSERT_TRUE(png);
    // The 3 x 3 table's pixels reach from its top left corner (14, 14) to the ends of its edge
    // lines (85, 86) and (86, 85).
    EXPECT_EQ(QImage::fromData(*png, "PNG").convertToFormat(QImage::Format_RGB32),
              client.copy(14, 14, 73, 73));
}

}  // namespace

int main(int argc, char** argv) {
    return xserver::RunTests(argc, argv, "640x480x24", false);
}
