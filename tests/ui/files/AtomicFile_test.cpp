// What an atomic write replaces, and how: the file a link points to (the link stays), the old
// file's permissions, and never something that is not a regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "ui/files/AtomicFile.h"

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

}  // namespace
