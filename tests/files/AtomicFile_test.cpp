// What an atomic write replaces, and how: the file a link points to (the link stays), the old
// file's permissions, and never something that is not a regular file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "files/AtomicFile.h"
#include "files/RemoveOnSignal.h"

namespace {

namespace fs = std::filesystem;

class AtomicFile : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "zifferon-atomic-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    static void Write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // Everything in the folder, by name.
    std::set<std::string> Listing() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    fs::path folder_;
};

TEST_F(AtomicFile, ReplacesTheFileALinkPointsToAndKeepsItsPermissions) {
    const fs::path file = folder_ / "quadrat.csv";
    const fs::path link = folder_ / "verknüpfung.csv";
    Write(file, "alt");
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    fs::create_symlink("quadrat.csv", link);

    EXPECT_EQ(WriteFileAtomically(link.string(), "neu"), 0);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(file), "neu");
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Listing(), (std::set<std::string>{"quadrat.csv", "verknüpfung.csv"}));
}

TEST_F(AtomicFile, GivesANewFileTheUsualPermissions) {
    const mode_t mask = umask(027);
    const fs::path file = folder_ / "neu.png";
    EXPECT_EQ(WriteFileAtomically(file.string(), std::string(100000, 'x')), 0);
    umask(mask);
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(info.st_size, 100000);
}

TEST_F(AtomicFile, NeverReplacesWhatIsNotARegularFile) {
    // A rename over a device or a pipe would replace it by a file; as root even over /dev/null.
    // A pipe of the test's own stands for them, so that a fault here harms nothing else.
    fs::create_directory(folder_ / "ordner");
    const fs::path pipe = folder_ / "rohr";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(WriteFileAtomically((folder_ / "ordner").string(), "x"), EISDIR);
    EXPECT_EQ(WriteFileAtomically(pipe.string(), "x"), EINVAL);
    struct stat info {};
    ASSERT_EQ(stat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(Listing(), (std::set<std::string>{"ordner", "rohr"}));
    EXPECT_EQ(FileErrorText(EINVAL),
              "Unter diesem Namen gibt es schon etwas, das keine "
              "gewöhnliche Datei ist.");
}

// Both ways of waiting for the rename: the unnamed file, and the named one where a file system
// has no unnamed files.
class BothWays : public AtomicFile, public testing::WithParamInterface<TemporaryFile> {};

INSTANTIATE_TEST_SUITE_P(AtomicFile, BothWays,
                         testing::Values(TemporaryFile::Unnamed, TemporaryFile::Named),
                         [](const auto& way) {
                             return way.param == TemporaryFile::Unnamed ? "Unnamed" : "Named";
                         });

TEST_P(BothWays, ReplacesOrMakesTheFileAndLeavesNothingElse) {
    const fs::path old = folder_ / "alt.tsv";
    Write(old, "alt");
    EXPECT_EQ(WriteFileAtomically(old.string(), "neu", GetParam()), 0);
    EXPECT_EQ(WriteFileAtomically((folder_ / "neu.tsv").string(), "frisch", GetParam()), 0);
    // A link to a file not made yet makes its target, as the shell's ">" does; the link stays.
    fs::create_directory(folder_ / "ziel");
    fs::create_symlink("ziel/später.tsv", folder_ / "verweis.tsv");
    EXPECT_EQ(WriteFileAtomically((folder_ / "verweis.tsv").string(), "durch", GetParam()), 0);
    EXPECT_TRUE(fs::is_symlink(folder_ / "verweis.tsv"));
    EXPECT_EQ(Read(old), "neu");
    EXPECT_EQ(Read(folder_ / "neu.tsv"), "frisch");
    EXPECT_EQ(Read(folder_ / "ziel" / "später.tsv"), "durch");
    EXPECT_EQ(Listing(), (std::set<std::string>{"alt.tsv", "neu.tsv", "verweis.tsv", "ziel"}));
    // A missing folder is named as such, and only then.
    EXPECT_EQ(WriteFileAtomically((folder_ / "fehlt" / "q.tsv").string(), "x", GetParam()), ENOENT);
}

TEST_P(BothWays, RefusesAFileItsUserMayNotChange) {
    // The folder lets anyone make and rename files; the file itself is read-only. As root, the
    // write is made by an ordinary user, for whom the permissions hold.
    ASSERT_EQ(chmod(folder_.c_str(), 0777), 0);
    const fs::path file = folder_ / "fest.tsv";
    Write(file, "bleibt");
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(99);
        }
        _exit(WriteFileAtomically(file.string(), "überschrieben", GetParam()));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), EACCES);
    EXPECT_EQ(Read(file), "bleibt");
    EXPECT_EQ(Listing(), (std::set<std::string>{"fest.tsv"}));
}

// A write that fails half-way (here at a file size limit, as a full disk would) leaves the old
// file as it was and nothing else, either way.
TEST_P(BothWays, AFailedWriteLeavesTheOldFileAndNothingElse) {
    const fs::path file = folder_ / "alt.svg";
    Write(file, "alt");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(WriteFileAtomically(file.string(), std::string(100000, 'x'), GetParam()));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), EFBIG);
    EXPECT_EQ(Read(file), "alt");
    EXPECT_EQ(Listing(), (std::set<std::string>{"alt.svg"}));
}

// A signal that ends the program removes the file first; one the program ignores (SIGHUP under
// nohup) stays ignored and removes nothing.
TEST_F(AtomicFile, ASignalRemovesTheTemporaryFileUnlessItIsIgnored) {
    for (const bool ignored : {false, true}) {
        const fs::path file = folder_ / "temporär";
        Write(file, "x");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(SIGHUP, ignored ? SIG_IGN : SIG_DFL);
            const RemoveOnSignal remove(file.string());
            raise(SIGHUP);
            _exit(fs::exists(file) ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (ignored) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            EXPECT_TRUE(fs::exists(file));
        } else {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP);
            EXPECT_FALSE(fs::exists(file));
        }
        fs::remove(file);
    }
}

// A batch of saves ended by a signal at many moments leaves no temporary file: the unnamed file
// never has a name before it is complete; the named one is removed when the signal comes; and
// what SIGKILL leaves, the next save there removes.
TEST_P(BothWays, ASignalInTheMiddleOfABatchLeavesNoTemporaryFile) {
    const std::vector<int> signals = {SIGINT, SIGTERM, SIGKILL};
    const std::string contents(256 * 1024, 'q');
    for (const int signal : signals) {
        for (int round = 0; round < 12; ++round) {
            const fs::path batch =
                folder_ / ("lauf-" + std::to_string(signal) + "-" + std::to_string(round));
            fs::create_directory(batch);
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                for (int i = 0;; ++i) {
                    WriteFileAtomically((batch / ("q-" + std::to_string(i % 5) + ".svg")).string(),
                                        contents, GetParam());
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(1000 + 700 * round));
            kill(child, signal);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
            // Nothing ends the program in the two system calls of putting an unnamed file in
            // place but SIGKILL; what that leaves there, the next save into the folder removes.
            if (signal == SIGKILL) {
                EXPECT_EQ(WriteFileAtomically((batch / "danach.svg").string(), "x", GetParam()), 0);
            }
            for (const auto& entry : fs::directory_iterator(batch)) {
                const std::string name = entry.path().filename().string();
                EXPECT_TRUE(name.starts_with("q-") || name == "danach.svg")
                    << entry.path() << " left by signal " << signal;
            }
        }
    }
}

}  // namespace
