// Windows-style data paths resolve on a case-sensitive file system, and only inside what the
// path names.
#include <gtest/gtest.h>

#include "platform/fs/FileSystem.h"
#include "tests/support/Fifo.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

using test::ScopedWorkingDirectory;
using test::TempDir;

TEST(FileSystemTest, BackslashesAndCaseAreForgiven) {
    TempDir dir;
    dir.Write("Data/Ball.x", "xof ");
    dir.Write("Data/textures/Wood.PNG", "png");
    ScopedWorkingDirectory cwd(dir.Path());
    struct Case {
        const char* path;
        const char* expected;
    } cases[] = {
        {"Data\\Ball.x", "Data/Ball.x"},
        {"data\\ball.X", "Data/Ball.x"},
        {"DATA/TEXTURES/wood.png", "Data/textures/Wood.PNG"},
        {"Data\\.\\Ball.x", "Data/./Ball.x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolvePath(c.path), std::filesystem::path(c.expected)) << c.path;
        EXPECT_TRUE(FileExists(c.path)) << c.path;
    }
}

TEST(FileSystemTest, MissingFilesAndFoldersAreNotFound) {
    TempDir dir;
    dir.Write("Data/Ball.x", "xof ");
    ScopedWorkingDirectory cwd(dir.Path());
    EXPECT_FALSE(FileExists("Data\\Missing.x"));
    EXPECT_FALSE(FileExists("Data"));
    EXPECT_FALSE(FileExists(""));
    EXPECT_EQ(ResolvePath("Data\\Missing.x"), std::filesystem::path("Data/Missing.x"));
}

TEST(FileSystemTest, OnlyRegularFilesExistAndAFifoIsAnsweredAtOnce) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "Data");
    ASSERT_TRUE(test::MakeFifo(dir.Path() / "Data" / "Ball.x"));
    ScopedWorkingDirectory cwd(dir.Path());
    bool exists = true;
    EXPECT_TRUE(test::ReturnsAtOnce([&exists] { exists = FileExists("data\\BALL.x"); }, dir.Path() / "Data" / "Ball.x"));
    EXPECT_FALSE(exists);
    EXPECT_FALSE(FileExists("/dev/null")) << "a device is no data file";
}

TEST(FileSystemTest, ExactNameWinsAndDotDotIsNeverMatched) {
    TempDir dir;
    dir.Write("game/Data/a.txt", "exact");
    dir.Write("game/data/a.txt", "other");
    dir.Write("Secret.txt", "outside");
    ScopedWorkingDirectory cwd(dir.Path() / "game");
    EXPECT_EQ(ResolvePath("Data\\a.txt"), std::filesystem::path("Data/a.txt"));
    // ".." goes up only where the path says so; matching then looks in that folder alone.
    EXPECT_EQ(ResolvePath("..\\secret.txt"), std::filesystem::path("../Secret.txt"));
    EXPECT_FALSE(FileExists("secret.txt"));
    EXPECT_FALSE(FileExists("...\\Secret.txt"));
}

}  // namespace
}  // namespace tamrix
