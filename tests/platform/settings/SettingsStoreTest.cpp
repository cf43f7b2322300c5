// The per-user value store: where values live, reading without trusting sizes, atomic writes.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/settings/SettingsStore.h"
#include "tests/support/HeldFile.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

using Status = SettingsStore::ReadStatus;
using test::TempDir;

// The leading "Software" part is dropped when a key is mapped to folders, so values of this key
// live in Norvanta/Tamrix below the store's root. Some tests spell out that folder by hand and
// must change along with this key.
constexpr std::string_view KEY = "Software\\Norvanta\\Tamrix";

// Counts up from first and wraps at 256, so Bytes(992, 7) reaches 255 at index 248 and goes on
// with 0 at index 249. Different starting values let a test tell which write a buffer or file came
// from.
std::vector<std::uint8_t> Bytes(std::size_t count, std::uint8_t first) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>(first + i);
    }
    return bytes;
}

TEST(SettingsStoreTest, KeyPathMapsBelowTheRootAndCannotLeaveIt) {
    const SettingsStore store("/cfg");
    EXPECT_EQ(store.ValuePath(KEY, "Settings"), std::filesystem::path("/cfg/Norvanta/Tamrix/Settings"));
    // An empty path is the refusal. The cases are a parent step in the key, one as the value name,
    // a slash inside a key part, an empty value name and an empty key part between two
    // backslashes. Only the first element names std::pair, which is enough to deduce the list's
    // type.
    for (auto [key, value] : {std::pair{"Software\\..\\x", "Settings"}, {"Software\\Norvanta", ".."},
                              {"Software\\a/b", "Settings"}, {"Software\\Norvanta", ""},
                              {"Software\\\\Tamrix", "Settings"}}) {
        EXPECT_TRUE(store.ValuePath(key, value).empty()) << key << " " << value;
    }
}

TEST(SettingsStoreTest, UserStoreFollowsXdgConfigHomeOnlyWhenAbsolute) {
    const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied before the first setenv, because changing the environment may invalidate the pointers
    // getenv returned.
    const std::string xdg = savedXdg ? savedXdg : "";
    const std::string home = savedHome ? savedHome : "";
    setenv("HOME", "/home/player", 1);
    setenv("XDG_CONFIG_HOME", "/xdg/config", 1);
    EXPECT_EQ(SettingsStore::ForCurrentUser().Root(), std::filesystem::path("/xdg/config"));
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(SettingsStore::ForCurrentUser().Root(), std::filesystem::path("/home/player/.config"));
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(SettingsStore::ForCurrentUser().Root(), std::filesystem::path("/home/player/.config"));
    // The old pointers are only compared with null here, never read. That keeps a variable that
    // was unset apart from one that was set but empty. The environment is shared by the whole
    // process, so the checks above use EXPECT, which carries on to this restore after a mismatch,
    // where ASSERT would return early.
    savedXdg ? setenv("XDG_CONFIG_HOME", xdg.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}

TEST(SettingsStoreTest, ReadReportsSizeAgainstTheBuffer) {
    TempDir dir;
    const SettingsStore store(dir.Path());
    // 0xEE marks bytes that Read has not touched. Neither pattern written below contains it: the
    // first runs from 1 to 10, the second from 50 to 66.
    std::vector<std::uint8_t> buffer(16, 0xEE);
    EXPECT_EQ(store.Read(KEY, "Settings", buffer).status, Status::MISSING);

    ASSERT_TRUE(store.Write(KEY, "Settings", Bytes(10, 1)));
    const auto shorter = store.Read(KEY, "Settings", buffer);
    EXPECT_EQ(shorter.status, Status::OK);
    EXPECT_EQ(shorter.size, 10u);
    EXPECT_EQ(std::vector(buffer.begin(), buffer.begin() + 10), Bytes(10, 1));
    EXPECT_EQ(buffer[10], 0xEE);

    // One byte more than the buffer holds. The marker must survive in all 16 places, so an
    // oversized value is refused whole and not copied in part.
    ASSERT_TRUE(store.Write(KEY, "Settings", Bytes(17, 50)));
    std::fill(buffer.begin(), buffer.end(), 0xEE);
    EXPECT_EQ(store.Read(KEY, "Settings", buffer).status, Status::TOO_LARGE);
    EXPECT_EQ(buffer, std::vector<std::uint8_t>(16, 0xEE));
}

TEST(SettingsStoreTest, NonRegularFilesAreNotRead) {
    TempDir dir;
    const SettingsStore store(dir.Path());
    const auto path = store.ValuePath(KEY, "Settings");
    // Puts a folder where the value belongs and also creates the parents, which mkfifo needs
    // further down.
    std::filesystem::create_directories(path);
    std::vector<std::uint8_t> buffer(8);
    EXPECT_EQ(store.Read(KEY, "Settings", buffer).status, Status::FAILED);
    std::filesystem::remove(path);
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here.
    // A Read that opened it in the plain way would hang this test, not just fail it.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(store.Read(KEY, "Settings", buffer).status, Status::FAILED);
}

TEST(SettingsStoreTest, WriteReplacesWholeAndLeavesNoTemporaryFiles) {
    TempDir dir;
    const SettingsStore store(dir.Path());
    ASSERT_TRUE(store.Write(KEY, "Settings", Bytes(992, 7)));
    // Shorter than the first write on purpose: overwriting in place without truncating would leave
    // the file at 992 bytes.
    ASSERT_TRUE(store.Write(KEY, "Settings", Bytes(20, 9)));
    const auto path = store.ValuePath(KEY, "Settings");
    EXPECT_EQ(std::filesystem::file_size(path), 20u);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
        EXPECT_EQ(entry.path().filename(), "Settings");
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(SettingsStoreTest, FailedWriteReportsFailureAndLeavesNothingBehind) {
    TempDir dir;
    const SettingsStore store(dir.Path());
    // A folder standing where the value belongs cannot be replaced by a file.
    const auto path = store.ValuePath(KEY, "Settings");
    // The inner folder keeps the outer one from being empty, so a plain remove could not clear the
    // way for the new file either.
    std::filesystem::create_directories(path / "inside");
    EXPECT_FALSE(store.Write(KEY, "Settings", Bytes(992, 0)));
    EXPECT_TRUE(std::filesystem::is_directory(path / "inside"));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
        ++entries;
    }
    // The one entry is the blocking folder itself. The iterator does not descend, so "inside" is
    // not counted, and a temporary left by the failed write would make it two.
    EXPECT_EQ(entries, 1);
}

TEST(SettingsStoreTest, StaleTemporariesOfTheValueAreRemovedAndNothingElse) {
    TempDir dir;
    const SettingsStore store(dir.Path());
    ASSERT_TRUE(store.Write(KEY, "Settings", Bytes(4, 1)));
    const std::filesystem::path folder = store.ValuePath(KEY, "Settings").parent_path();
    // The unnamed stream is destroyed at the end of the statement, so each file is closed before
    // the cleanup runs.
    const auto touch = [&](const std::string& name) { std::ofstream(folder / name) << "x"; };

    const std::vector<std::string> temporaries = {".Settings.a1B2c3", ".Settings.XXXXXX", ".Settings.000000"};
    // A temporary is a dot, the value's name, a dot and exactly six letters or digits. These miss
    // by length (three, seven), by a character outside that set (dash, tilde, dot), by the missing
    // leading dot, or by belonging to another value.
    const std::vector<std::string> others = {".Settings.abc",     ".Settings.abcdefg", ".Settings.abc-ef",
                                             ".Settings.abcdef~", "Settings.abcdef",   ".Other.abcdef",
                                             ".Settings.ab.def",  "notes.txt"};
    for (const auto& name : temporaries) touch(name);
    for (const auto& name : others) touch(name);
    // A folder and a link with a temporary's name are not the store's files.
    std::filesystem::create_directory(folder / ".Settings.folder");
    std::filesystem::create_symlink(folder / "notes.txt", folder / ".Settings.linked");

    EXPECT_EQ(store.RemoveStaleTemporaries(KEY, "Settings"), static_cast<int>(temporaries.size()));
    for (const auto& name : temporaries) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    for (const auto& name : others) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(folder / ".Settings.folder"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / ".Settings.linked"));
    // Exactly as long as the value, which shows that a full buffer still counts as OK.
    std::vector<std::uint8_t> value(4);
    EXPECT_EQ(store.Read(KEY, "Settings", value).status, Status::OK);
    EXPECT_EQ(value, Bytes(4, 1));

    // A store without the folder, or a name that could leave the root, removes nothing.
    EXPECT_EQ(SettingsStore(dir.Path() / "absent").RemoveStaleTemporaries(KEY, "Settings"), 0);
    EXPECT_EQ(store.RemoveStaleTemporaries(KEY, ".."), 0);
}

TEST(SettingsStoreTest, TemporariesOfWritesStillGoingOnStay) {
    TempDir dir;
    const SettingsStore store(dir.Path());
    const std::filesystem::path folder = dir.Path() / "Norvanta/Tamrix";
    std::filesystem::create_directories(folder);
    // Must stay in scope until the checks are done. Both names fit the temporary pattern, so the
    // name alone cannot decide which file goes.
    const test::HeldFile live(folder / ".Settings.Live00");
    std::ofstream(folder / ".Settings.Dead00") << "x";
    EXPECT_EQ(store.RemoveStaleTemporaries(KEY, "Settings"), 1);
    EXPECT_TRUE(std::filesystem::exists(folder / ".Settings.Live00"));
    EXPECT_FALSE(std::filesystem::exists(folder / ".Settings.Dead00"));
}

TEST(SettingsStoreTest, TemporariesOfAFamilyOfValuesAreRemovedAndNothingElse) {
    TempDir dir;
    const SettingsStore store(dir.Path());
    const std::filesystem::path folder = dir.Path() / "Norvanta/Tamrix";
    const std::vector<std::string> temporaries = {".run-1.rec.a1B2c3", ".run-22.rec.ZZZZZZ"};
    // The predicate gets what lies between the leading dot and the final dot with its six
    // characters: "run-1.rec" for ".run-1.rec.a1B2c3". The rest are a finished value, a name the
    // predicate refuses, endings of five and three characters, and two names with no value part.
    const std::vector<std::string> others = {"run-1.rec", ".walk-1.rec.a1B2c3", ".run-1.rec.a1B2c", ".run-1.rec",
                                             ".a1B2c3", "..a1B2c3"};
    for (const auto& name : temporaries) dir.Write("Norvanta/Tamrix/" + name, "x");
    for (const auto& name : others) dir.Write("Norvanta/Tamrix/" + name, "x");
    const auto isRun = [](std::string_view value) { return value.starts_with("run-") && value.ends_with(".rec"); };
    EXPECT_EQ(store.RemoveStaleTemporaries(KEY, isRun), static_cast<int>(temporaries.size()));
    for (const auto& name : temporaries) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    for (const auto& name : others) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
}

TEST(SettingsStoreTest, RemoveTakesOnlyARegularFile) {
    TempDir dir;
    const SettingsStore store(dir.Path());
    ASSERT_TRUE(store.Write(KEY, "Settings", Bytes(4, 1)));
    EXPECT_TRUE(store.Remove(KEY, "Settings"));
    EXPECT_FALSE(std::filesystem::exists(store.ValuePath(KEY, "Settings")));
    // Nothing is left to remove, which is reported as false. The folder itself stays, and the link
    // below is created in it.
    EXPECT_FALSE(store.Remove(KEY, "Settings"));
    // A link in the value's place goes nowhere: neither it nor the file it leads to is removed.
    const std::filesystem::path elsewhere = dir.Write("elsewhere/mine", "mine");
    std::filesystem::create_symlink(elsewhere, store.ValuePath(KEY, "Settings"));
    EXPECT_FALSE(store.Remove(KEY, "Settings"));
    EXPECT_TRUE(std::filesystem::is_symlink(store.ValuePath(KEY, "Settings")));
    EXPECT_TRUE(std::filesystem::exists(elsewhere));
    EXPECT_FALSE(store.Remove(KEY, ".."));
}

TEST(SettingsStoreTest, KeepAsideNeverReplacesAnotherFile) {
    TempDir dir;
    const SettingsStore store(dir.Path());
    std::vector<std::filesystem::path> kept;
    // The generation becomes the first byte of the value, so each kept file can be matched to its
    // round afterwards.
    for (std::uint8_t generation = 1; generation <= 3; ++generation) {
        ASSERT_TRUE(store.Write(KEY, "Settings", Bytes(4, generation)));
        const std::filesystem::path aside = store.KeepAside(KEY, "Settings");
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(aside.parent_path(), store.ValuePath(KEY, "Settings").parent_path());
        EXPECT_TRUE(aside.filename().string().starts_with("Settings.unreadable-")) << aside;
        kept.push_back(aside);
    }
    EXPECT_FALSE(std::filesystem::exists(store.ValuePath(KEY, "Settings")));
    for (std::size_t i = 0; i < kept.size(); ++i) {
        std::ifstream file(kept[i], std::ios::binary);
        // get() returns the first byte, or EOF if the file is missing or empty. Had a later round
        // reused a name, kept[0] would no longer start with 1.
        EXPECT_EQ(file.get(), static_cast<int>(i + 1)) << kept[i];
    }
    // The value was moved and not copied, so there is nothing left to keep and the path comes back
    // empty.
    EXPECT_TRUE(store.KeepAside(KEY, "Settings").empty());
}

TEST(SettingsStoreTest, LockIsHeldByOneAtATime) {
    TempDir dir;
    const SettingsStore store(dir.Path());
    constexpr std::chrono::milliseconds SHORT_WAIT(20);
    {
        // The inner braces set the lock's lifetime: it is released when first is destroyed, which
        // lets the attempt after the block succeed.
        const SettingsStore::KeyLock first = store.Lock(KEY, SHORT_WAIT);
        ASSERT_TRUE(first.Held());
        // Asked for by the same process and thread, so the lock has to exclude each holder and not
        // merely other processes. The attempt gives up after the short wait instead of blocking
        // for good.
        EXPECT_FALSE(store.Lock(KEY, SHORT_WAIT).Held());
        // Another key has a lock of its own.
        EXPECT_TRUE(store.Lock("Software\\Norvanta\\Tamrix\\replays", SHORT_WAIT).Held());
    }
    EXPECT_TRUE(store.Lock(KEY, SHORT_WAIT).Held());
    // No lock where the folder cannot be made.
    const std::filesystem::path blocked = dir.Write("file", "x");
    EXPECT_FALSE(SettingsStore(blocked).Lock(KEY, SHORT_WAIT).Held());
}

}  // namespace
}  // namespace tamrix
