// The built program under a real window manager (openbox, on an Xvfb server of the test's own)
// and a locale that is not German, as a user meets it: the save dialog's sizes and dates are
// German, "Fenster an Quadrat anpassen" shows the whole table, and full screen gives back a
// maximised window maximised.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <functional>
#include <optional>

#include "support/XServer.h"
#include "ui/TableGeometry.h"

namespace {

using xserver::RunTool;
using xserver::Xdotool;

// Waits up to ten seconds for a condition.
bool WaitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 100; ++i) {
        if (condition()) {
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

// A window's client area on the screen, as the X server has it (xdotool's own geometry is off
// by the frame under a reparenting window manager).
std::optional<QRect> ClientRect(const QString& window) {
    const std::optional<QString> info = RunTool("xwininfo", {"-id", window});
    if (!info) {
        return std::nullopt;
    }
    QRect rect;
    for (const QString& line : info->split('\n')) {
        const QStringList pair = line.trimmed().split(':');
        if (pair.size() != 2) {
            continue;
        }
        const int value = pair[1].trimmed().toInt();
        if (pair[0] == "Absolute upper-left X") {
            rect.moveLeft(value);
        } else if (pair[0] == "Absolute upper-left Y") {
            rect.moveTop(value);
        } else if (pair[0] == "Width") {
            rect.setWidth(value);
        } else if (pair[0] == "Height") {
            rect.setHeight(value);
        }
    }
    return rect;
}

QImage Grab(const QRect& rect) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, rect.x(), rect.y(), rect.width(), rect.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

class WindowManager : public testing::Test {
protected:
    void TearDown() override { Quit(); }

    // Starts the program in the locale, in a folder that holds one picture of 1,536 bytes
    // from 4 March 2026, and waits for its window.
    void Start(const QString& locale) {
        ASSERT_TRUE(folder_.isValid());
        QFile picture(folder_.filePath("bild.png"));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write(QByteArray(1536, 'x'));
        picture.close();
        ASSERT_TRUE(RunTool("touch", {"-d", "2026-03-04 05:06:07", picture.fileName()}));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"LC_ALL", "LC_MESSAGES", "LC_TIME", "LC_NUMERIC", "LANGUAGE", "QT_QPA_PLATFORM"}) {
            environment.remove(name);
        }
        environment.insert("LANG", locale);
        // Qt's settings (where the file dialog keeps its state) fresh for every start.
        // (outside the folder, whose files the dialog lists).
        environment.insert("XDG_CONFIG_HOME", settings_.filePath(locale));
        program_.setProcessEnvironment(environment);
        program_.setWorkingDirectory(folder_.path());
        program_.setProcessChannelMode(QProcess::ForwardedChannels);
        program_.start(ZIFFERON_EXECUTABLE, {});
        ASSERT_TRUE(program_.waitForStarted(10000));
        const std::optional<QString> found =
            Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Zifferon$"});
        ASSERT_TRUE(found && !found->isEmpty()) << "the window did not appear";
        window_ = found->split('\n').first();
        ASSERT_TRUE(Xdotool({"windowactivate", "--sync", window_}));
        // The pointer away from every window, where it highlights nothing.
        ASSERT_TRUE(Xdotool({"mousemove", "1020", "764"}));
        QThread::msleep(300);
    }

    void Quit() {
        if (program_.state() == QProcess::NotRunning) {
            return;
        }
        program_.terminate();
        if (!program_.waitForFinished(5000)) {
            program_.kill();
            program_.waitForFinished(5000);
        }
    }

    void Keys(const QStringList& keys) {
        ASSERT_TRUE(Xdotool(QStringList{"key", "--delay", "60"} + keys));
    }

    // The window's states as the window manager has them (_NET_WM_STATE).
    QString States() const {
        return RunTool("xprop", {"-id", window_, "_NET_WM_STATE"}).value_or(QString());
    }

    // Whether the window shows the table of order n: its top left corner is black.
    bool TableShown(int n) const {
        const std::optional<QRect> rect = ClientRect(window_);
        const int corner = TableGeometry(n).FirstLine();
        return rect && Grab(*rect).pixel(corner, corner) == qRgb(0, 0, 0);
    }

    // Generates the square of order n from the rows field, which has the focus at the start,
    // and waits until it shows.
    // A window just shown may lose keys typed before it takes them (a cold start after a
    // build), so the keys go again, the window activated anew, until the table shows.
    void Generate(int n) {
        bool shown = false;
        for (int attempt = 0; attempt < 3 && !shown; ++attempt) {
            ASSERT_TRUE(Xdotool({"windowactivate", "--sync", window_}));
            // A click into the rows field (at its designed place) gives it the focus.
            const std::optional<QRect> rect = ClientRect(window_);
            ASSERT_TRUE(rect);
            ASSERT_TRUE(Xdotool({"mousemove", QString::number(rect->x() + 186 + 23 + 20),
                                 QString::number(rect->y() + 44 + 11), "click", "1"}));
            ASSERT_TRUE(Xdotool({"mousemove", "1020", "764"}));
            Keys({"ctrl+a"});
            ASSERT_TRUE(Xdotool({"type", QString::number(n)}));
            Keys({"Tab", "Tab", "space"});
            for (int i = 0; i < 30 && !shown; ++i) {
                shown = TableShown(n);
                QThread::msleep(100);
            }
        }
        ASSERT_TRUE(shown) << "no table of order " << n;
        QThread::msleep(300);  // let the window finish painting
    }

    QTemporaryDir folder_;
    QTemporaryDir settings_;
    QProcess program_;
    QString window_;
};

// A dialog's sizes and dates the German way, whatever the locale: the save dialog's list of files
// looks the same, pixel for pixel, as it does in the German locale.
TEST_F(WindowManager, TheSaveDialogIsGermanInAnyLocale) {
    std::optional<QImage> german;
    for (const char* locale : {"de_DE.UTF-8", "C.UTF-8", "en_US.UTF-8"}) {
        Start(locale);
        Generate(3);
        Keys({"ctrl+s"});
        std::optional<QString> dialog;
        ASSERT_TRUE(WaitFor([&] {
            dialog = Xdotool({"search", "--onlyvisible", "--name", "^Speichern unter"});
            return dialog && !dialog->isEmpty();
        })) << locale;
        const std::optional<QRect> rect = ClientRect(dialog->split('\n').first());
        ASSERT_TRUE(rect && rect->height() > 200) << locale;
        // The band of the list with the file's row, clear of the name field and its cursor,
        // once the list (filled in the background) has stopped changing.
        const QRect band(rect->x(), rect->y() + 50, rect->width(), 80);
        QImage list = Grab(band);
        WaitFor([&] {
            QThread::msleep(300);
            const QImage now = Grab(band);
            const bool settled = now == list && (!german || now == *german);
            list = now;
            return settled;
        });
        if (!german) {
            german = list;
        } else {
            EXPECT_EQ(list, *german) << "the list under " << locale << " is not the German one";
        }
        Keys({"Escape"});
        Quit();
    }
}

// "Fenster an Quadrat anpassen" from the picture's menu makes the whole table show under a
// window manager's frames: every line of 7 x 7 on the screen, none of them under the focus
// frame, no scroll bar.
TEST_F(WindowManager, FitWindowShowsTheWholeTable) {
    Start("C.UTF-8");
    Generate(7);
    // The picture takes the focus; its menu from the keyboard; the fifth item.
    Keys({"Tab", "shift+F10", "Down", "Down", "Down", "Down", "Down", "Return"});
    QThread::msleep(800);
    const std::optional<QRect> rect = ClientRect(window_);
    ASSERT_TRUE(rect);
    const QImage client = Grab(*rect);
    const TableGeometry at(7);
    const QRgb black = qRgb(0, 0, 0);
    const int middle = at.Line(4) + 3;
    for (int r = 1; r <= 8; ++r) {
        EXPECT_EQ(client.pixel(middle, at.Line(r)), black) << "row line " << r;
        EXPECT_EQ(client.pixel(at.Line(r), middle), black) << "column line " << r;
    }
    EXPECT_EQ(client.pixel(middle, at.Edge()), black) << "bottom edge";
    EXPECT_EQ(client.pixel(at.Edge(), middle), black) << "right edge";
}

// F11 and back, or Escape, give a maximised window back maximised.
TEST_F(WindowManager, FullScreenAndBackKeepsAMaximisedWindowMaximised) {
    Start("C.UTF-8");
    for (const char* back : {"F11", "Escape"}) {
        ASSERT_TRUE(
            RunTool("wmctrl", {"-i", "-r", window_, "-b", "add,maximized_vert,maximized_horz"}));
        ASSERT_TRUE(WaitFor([&] { return States().contains("_NET_WM_STATE_MAXIMIZED_HORZ"); }))
            << States().toStdString();
        QThread::msleep(300);
        const std::optional<QRect> maximised = ClientRect(window_);
        Keys({"F11"});
        ASSERT_TRUE(WaitFor([&] { return States().contains("_NET_WM_STATE_FULLSCREEN"); }))
            << States().toStdString();
        Keys({back});
        EXPECT_TRUE(WaitFor([&] {
            const QString states = States();
            return !states.contains("FULLSCREEN") && states.contains("MAXIMIZED_VERT") &&
                   states.contains("MAXIMIZED_HORZ");
        })) << back
            << ": " << States().toStdString();
        QThread::msleep(300);
        EXPECT_EQ(ClientRect(window_), maximised) << back;
    }
}

}  // namespace

int main(int argc, char** argv) {
    return xserver::RunTests(argc, argv, "1024x768x24", true);
}
