// Data files read at any offset: whole, short at the end, and never past what the file holds.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>

#include "platform/fs/DataFile.h"
#include "tests/support/Fifo.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

using test::ScopedWorkingDirectory;
using test::TempDir;

std::string Text(const std::uint8_t* bytes, std::size_t count) {
    return std::string(reinterpret_cast<const char*>(bytes), count);
}

TEST(DataFileTest, ReadsAtOffsetsAndStopsAtTheEnd) {
    TempDir dir;
    dir.Write("Data/Clip.mvc", "0123456789");
    ScopedWorkingDirectory cwd(dir.Path());
    const auto file = DataFile::Open("data\\CLIP.mvc");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->Size(), 10u);
    struct Case {
        std::uint64_t offset;
        std::size_t asked;
        const char* expected;
    } cases[] = {
        {0, 4, "0123"}, {6, 4, "6789"}, {7, 4, "789"}, {10, 4, ""}, {1ull << 40, 4, ""}, {~0ull - 1, 4, ""}, {3, 0, ""},
    };
    for (const Case& c : cases) {
        std::array<std::uint8_t, 8> buffer{};
        const std::size_t got = file->ReadAt(c.offset, std::span(buffer).first(c.asked));
        EXPECT_EQ(Text(buffer.data(), got), c.expected) << c.offset;
    }
}

TEST(DataFileTest, ReadsWhatTheFileHoldsNowWhenItChanges) {
    TempDir dir;
    const auto path = dir.Write("Clip.mvc", "0123456789");
    const auto file = DataFile::Open(path.string());
    ASSERT_NE(file, nullptr);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "abc";
    std::array<std::uint8_t, 8> buffer{};
    EXPECT_EQ(file->Size(), 10u);
    EXPECT_EQ(Text(buffer.data(), file->ReadAt(1, buffer)), "bc");
}

TEST(DataFileTest, MissingFilesAndFoldersDoNotOpen) {
    TempDir dir;
    dir.Write("Data/Empty.mvc", "");
    ScopedWorkingDirectory cwd(dir.Path());
    EXPECT_EQ(DataFile::Open("Data\\Missing.mvc"), nullptr);
    EXPECT_EQ(DataFile::Open("Data"), nullptr);
    EXPECT_EQ(DataFile::Open(""), nullptr);
    const auto empty = DataFile::Open("Data\\Empty.mvc");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Size(), 0u);
    std::array<std::uint8_t, 4> buffer{};
    EXPECT_EQ(empty->ReadAt(0, buffer), 0u);
}

TEST(DataFileTest, OnlyRegularFilesOpenAndAFifoIsRefusedAtOnce) {
    TempDir dir;
    ASSERT_TRUE(test::MakeFifo(dir.Path() / "Pipe.mvc"));
    ScopedWorkingDirectory cwd(dir.Path());
    bool opened = true;
    EXPECT_TRUE(test::ReturnsAtOnce([&opened] { opened = DataFile::Open("PIPE.mvc") != nullptr; },
                                    dir.Path() / "Pipe.mvc"));
    EXPECT_FALSE(opened);
    EXPECT_EQ(DataFile::Open("/dev/null"), nullptr) << "a device is no data file";
}

}  // namespace
}  // namespace tamrix
