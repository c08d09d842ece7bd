// The built program's start as a user or a script meets it: the command line (also with its
// answer going to a full disk), every way of not getting a display (each must give exactly one
// line and status 1, and never hang), and a long run of starts on an X server that has no other
// client.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <atomic>
#include <cctype>
#include <csignal>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/CaseName.h"

namespace {

struct Result {
    bool finished = false;
    int status = -1;
    QString out;
    QString err;
};

// The environment of the test without any display.
QProcessEnvironment NoDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
        environment.remove(name);
    }
    return environment;
}

// Runs the program to its end (ended after a minute so that a hang fails instead of waiting),
// with its standard output read or, if given, into that file.
Result RunProgram(const QStringList& arguments, const QProcessEnvironment& environment,
                  const QString& program = ZIFFERON_EXECUTABLE, const QString& outputFile = {}) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!outputFile.isEmpty()) {
        process.setStandardOutputFile(outputFile);
    }
    process.start(program, arguments);
    Result result;
    result.finished = process.waitForFinished(60000);
    if (!result.finished) {
        process.kill();
        process.waitForFinished();
    }
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// An Xvfb of the test's own, on a display number it picks itself.
class Xvfb {
public:
    explicit Xvfb(const std::vector<std::string>& options) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(pipeFds[0]);
            std::vector<std::string> words = {"Xvfb", "-displayfd", std::to_string(pipeFds[1]),
                                              "-nolisten", "tcp"};
            words.insert(words.end(), options.begin(), options.end());
            std::vector<char*> argv;
            for (std::string& word : words) {
                argv.push_back(word.data());
            }
            argv.push_back(nullptr);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            execvp("Xvfb", argv.data());
            _exit(127);
        }
        close(pipeFds[1]);
        char c = 0;
        while (read(pipeFds[0], &c, 1) == 1 && c != '\n') {
            display_ += c;
        }
        close(pipeFds[0]);
        if (!display_.isEmpty()) {
            display_.prepend(':');
        }
    }
    ~Xvfb() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    // ":N", or empty when the server did not start.
    const QString& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    QString display_;
};

// A Unix socket that takes connections and then either never says a word or answers each
// request with `answer`.
class FakeServer {
public:
    // At a path, or in the abstract namespace when the path starts with '@'.
    bool Listen(const std::string& path, std::string answer = {}) {
        fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        if (path[0] == '@') {
            address.sun_path[0] = '\0';
        }
        const socklen_t length = offsetof(sockaddr_un, sun_path) + path.size();
        if (bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd_, 8) != 0) {
            return false;
        }
        answering_ = std::thread([this, answer] {
            for (int client; (client = accept(fd_, nullptr, nullptr)) >= 0;) {
                clients_.push_back(client);
                char request[64];
                if (!answer.empty() && read(client, request, sizeof request) > 0) {
                    [[maybe_unused]] const ssize_t n = write(client, answer.data(), answer.size());
                }
            }
        });
        return true;
    }
    ~FakeServer() {
        if (fd_ >= 0) {
            shutdown(fd_, SHUT_RDWR);
            if (answering_.joinable()) {
                answering_.join();
            }
            close(fd_);
        }
        for (int client : clients_) {
            close(client);
        }
    }

private:
    int fd_ = -1;
    std::thread answering_;
    std::vector<int> clients_;
};

// --- The command line, answered before any display is looked for.

struct CommandLineCase {
    QStringList arguments;
    int status;
    QString out;  // what standard output starts with
    QString err;  // the whole of standard error
};

void PrintTo(const CommandLineCase& c, std::ostream* out) {
    *out << c.arguments.join(' ').toStdString();
}

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, AnswersWithoutADisplay) {
    const CommandLineCase& expected = GetParam();
    const Result result = RunProgram(expected.arguments, NoDisplay());
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.status, expected.status);
    EXPECT_TRUE(expected.out.isEmpty() ? result.out.isEmpty() : result.out.startsWith(expected.out))
        << result.out.toStdString();
    EXPECT_EQ(result.err, expected.err);
    if (expected.out.startsWith("Usage")) {
        EXPECT_TRUE(result.out.contains("-style") && result.out.contains("-platform"));
    }
}

const QString kNoDisplay =
    "zifferon: no display: DISPLAY is not set, start Zifferon from a desktop session\n";

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    testing::Values(
        CommandLineCase{{"--help"}, 0, "Usage: zifferon [QT-OPTION...]\n", ""},
        CommandLineCase{{"-h"}, 0, "Usage: zifferon", ""},
        CommandLineCase{{"--version"}, 0, "zifferon 1.1.0\n", ""},
        CommandLineCase{{"-style", "Fusion", "--version"}, 0, "zifferon 1.1.0\n", ""},
        CommandLineCase{{"--frobnicate"},
                        2,
                        "",
                        "zifferon: unknown argument '--frobnicate' (see zifferon --help)\n"},
        CommandLineCase{{"7"}, 2, "", "zifferon: unknown argument '7' (see zifferon --help)\n"},
        CommandLineCase{
            {"-style"}, 2, "", "zifferon: option '-style' needs a value (see zifferon --help)\n"},
        // Qt's own options pass, on to the display check.
        CommandLineCase{{"-style", "Fusion", "--reverse", "-stylesheet=a.qss"}, 1, "", kNoDisplay}),
    [](const testing::TestParamInfo<CommandLineCase>& test) {
        return TestName(test.param.arguments.join(' ').toStdString());
    });

// --- An answer that cannot be written (a full disk): one line, status 1.

struct UnwritableCase {
    const char* option;
    const char* what;  // what the line says cannot be written
};

void PrintTo(const UnwritableCase& c, std::ostream* out) {
    *out << c.option;
}

class UnwritableAnswer : public testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableAnswer, SaysSoInOneLineAndFails) {
    const Result result =
        RunProgram({GetParam().option}, NoDisplay(), ZIFFERON_EXECUTABLE, "/dev/full");
    ASSERT_TRUE(result.finished);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(
        result.err,
        QString("zifferon: cannot write the %1: No space left on device\n").arg(GetParam().what));
}

INSTANTIATE_TEST_SUITE_P(ToDevFull, UnwritableAnswer,
                         testing::Values(UnwritableCase{"--help", "help"},
                                         UnwritableCase{"--version", "version"}),
                         [](const testing::TestParamInfo<UnwritableCase>& test) {
                             return TestName(test.param.option);
                         });

// Started with standard output closed, as some launchers do, the answer goes nowhere and is no
// failure: the program opens /dev/null in its place.
TEST(ClosedStandardOutput, IsNoFailure) {
    QProcess process;
    process.setProcessEnvironment(NoDisplay());
    process.setChildProcessModifier([] { close(STDOUT_FILENO); });
    process.start(ZIFFERON_EXECUTABLE, {"--version"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardError(), "");
}

// --- No display to be had: one line, status 1.

struct NoDisplayCase {
    const char* name;
    const char* says;  // what the one line says, after "zifferon: no display: "
};

void PrintTo(const NoDisplayCase& c, std::ostream* out) {
    *out << c.name;
}

class NoDisplayAtHand : public testing::TestWithParam<NoDisplayCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        environment_ = NoDisplay();
        environment_.insert("XDG_RUNTIME_DIR", runtime_.path());
    }

    // The environment and program that make the case.
    void Prepare(const std::string& name) {
        if (name == "no DISPLAY") {
            return;
        }
        if (name == "nothing at DISPLAY") {
            environment_.insert("DISPLAY", ":" + QString::number(FreeDisplayNumber()));
        } else if (name == "X server that never answers") {
            const int number = FreeDisplayNumber();
            ASSERT_TRUE(fake_.Listen("@/tmp/.X11-unix/X" + std::to_string(number)));
            environment_.insert("DISPLAY", ":" + QString::number(number));
        } else if (name == "X server that refuses") {
            const QString cookies = runtime_.filePath("cookies");
            ASSERT_EQ(QProcess::execute("xauth", {"-q", "-f", cookies, "add", ":0", ".",
                                                  "0123456789abcdef0123456789abcdef"}),
                      0);
            xvfb_ =
                std::make_unique<Xvfb>(std::vector<std::string>{"-auth", cookies.toStdString()});
            ASSERT_FALSE(xvfb_->Display().isEmpty());
            environment_.insert("DISPLAY", xvfb_->Display());
            environment_.insert("XAUTHORITY", runtime_.filePath("none"));
        } else if (name == "nothing at WAYLAND_DISPLAY") {
            environment_.insert("WAYLAND_DISPLAY", "wayland-test");
        } else if (name == "Wayland compositor that never answers") {
            ASSERT_TRUE(fake_.Listen(runtime_.filePath("wayland-test").toStdString()));
            environment_.insert("WAYLAND_DISPLAY", "wayland-test");
        } else if (name == "Wayland without Qt's plugin") {
            // A compositor that answers the first request (wl_callback.done), and the program
            // with its window program, installed as usual, beside a qt.conf that points Qt at an
            // empty plugin folder.
            const std::string done("\x02\0\0\0\0\0\x0c\0\x01\0\0\0", 12);
            ASSERT_TRUE(fake_.Listen(runtime_.filePath("wayland-test").toStdString(), done));
            environment_.insert("WAYLAND_DISPLAY", "wayland-test");
            const QDir scratch(ZIFFERON_SCRATCH);
            program_ = scratch.filePath("bin/zifferon");
            const QString window = scratch.filePath("libexec/zifferon/zifferon-window");
            for (const auto& [from, to] :
                 {std::pair<QString, QString>{ZIFFERON_EXECUTABLE, program_},
                  {ZIFFERON_WINDOW_PROGRAM, window}}) {
                QDir().mkpath(QFileInfo(to).path());
                QFile::remove(to);
                ASSERT_EQ(link(from.toLocal8Bit().constData(), to.toLocal8Bit().constData()), 0);
            }
            QFile conf(scratch.filePath("libexec/zifferon/qt.conf"));
            ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
            conf.write("[Paths]\nPlugins=" + runtime_.filePath("no-plugins").toLocal8Bit() + "\n");
        } else {
            FAIL() << "no such case";
        }
    }

    // A display number that no server of this machine uses.
    static int FreeDisplayNumber() {
        static std::atomic<int> next = 6100 + getpid() % 1000 * 10;
        return next++;
    }

    QTemporaryDir runtime_;
    QProcessEnvironment environment_;
    QString program_ = ZIFFERON_EXECUTABLE;
    FakeServer fake_;
    std::unique_ptr<Xvfb> xvfb_;
};

TEST_P(NoDisplayAtHand, SaysSoInOneLineAndFails) {
    ASSERT_NO_FATAL_FAILURE(Prepare(GetParam().name));
    const Result result = RunProgram({}, environment_, program_);
    ASSERT_TRUE(result.finished) << "the program hangs";
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.endsWith('\n'));
    EXPECT_TRUE(result.err.startsWith("zifferon: no display: ") &&
                result.err.contains(GetParam().says))
        << result.err.toStdString();
    EXPECT_EQ(result.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, NoDisplayAtHand,
    testing::Values(
        NoDisplayCase{"no DISPLAY", "DISPLAY is not set"},
        NoDisplayCase{"nothing at DISPLAY", "cannot connect to the X server at DISPLAY=:"},
        NoDisplayCase{"X server that never answers", "does not answer"},
        NoDisplayCase{"X server that refuses", "refused the connection: Authorization required"},
        NoDisplayCase{"nothing at WAYLAND_DISPLAY",
                      "cannot connect to the Wayland compositor at WAYLAND_DISPLAY=wayland-test"},
        NoDisplayCase{"Wayland compositor that never answers",
                      "the Wayland compositor at WAYLAND_DISPLAY=wayland-test does not answer"},
        NoDisplayCase{"Wayland without Qt's plugin",
                      "Could not find the Qt platform plugin \"wayland\""}),
    [](const testing::TestParamInfo<NoDisplayCase>& test) { return TestName(test.param.name); });

// --- An X server whose only client is the program: it resets whenever its last client leaves,
// so a moment without a client between the display check and Qt's own connection would let a
// start fail. The test watches the screen through Xvfb's frame buffer file, not as a client.

// The pixel at (x, y) of the frame buffer that Xvfb keeps in an XWD file.
quint32 FrameBufferPixel(QFile& file, int x, int y) {
    quint32 header[25] = {};
    if (!file.seek(0) || file.read(reinterpret_cast<char*>(header), sizeof header) !=
                             static_cast<qint64>(sizeof header)) {
        return 0;
    }
    const auto field = [&header](int i) { return qFromBigEndian(header[i]); };
    const qint64 pixels = field(0) + qint64(field(19)) * 12;  // header, then the colours
    quint32 pixel = 0;
    file.seek(pixels + qint64(y) * field(12) + qint64(x) * (field(11) / 8));
    file.read(reinterpret_cast<char*>(&pixel), sizeof pixel);
    return pixel;
}

TEST(LoneXServer, StartsAHundredTimesInARow) {
    QTemporaryDir frameBuffer;
    ASSERT_TRUE(frameBuffer.isValid());
    // A black root window: the program's window, when it is shown, is not black.
    const Xvfb xvfb(
        {"-br", "-screen", "0", "640x480x24", "-fbdir", frameBuffer.path().toStdString()});
    ASSERT_FALSE(xvfb.Display().isEmpty());
    QFile screen(frameBuffer.filePath("Xvfb_screen0"));
    ASSERT_TRUE(screen.open(QIODevice::ReadOnly));
    QProcessEnvironment environment = NoDisplay();
    environment.insert("DISPLAY", xvfb.Display());
    // A point of the main window's client area (shown at its designed place, 192, 143).
    const int x = 192 + 50;
    const int y = 143 + 50;
    ASSERT_EQ(FrameBufferPixel(screen, x, y), 0u);

    for (int start = 1; start <= 100; ++start) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(ZIFFERON_EXECUTABLE, {});
        ASSERT_TRUE(program.waitForStarted());
        bool shown = false;
        for (int i = 0; i < 6000 && !shown && program.state() == QProcess::Running; ++i) {
            shown = FrameBufferPixel(screen, x, y) != 0;
            QThread::msleep(5);
        }
        program.terminate();
        program.waitForFinished();
        ASSERT_TRUE(shown) << "start " << start << " did not show the window: "
                           << program.readAllStandardError().toStdString();
        // Gone from the screen before the next start.
        for (int i = 0; i < 6000 && FrameBufferPixel(screen, x, y) != 0; ++i) {
            QThread::msleep(5);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
