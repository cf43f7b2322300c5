// The settings record through the per-user store: first run, short, empty and unreadable stored
// values (kept aside, never written over), a folder in the way, and a record carried byte for
// byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/SettingsRecord.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/Fifo.h"
#include "tests/support/StreamText.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

using test::TempDir;

// The tests put chosen bytes, or something that is not a file, where the record belongs, run
// ReadSettings and sometimes WriteSettings, and compare what is left on disk with the defaults or
// with the bytes put in. The stored file is read here directly, past the store, so the checks see
// what is really on disk; a missing file gives an empty vector. Each test has its own temporary
// folder, so none sees another's record.
std::vector<std::uint8_t> StoredBytes(const SettingsStore& store) {
    std::ifstream file(store.ValuePath(SETTINGS_KEY_PATH, SETTINGS_VALUE_NAME), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A failed write marks the test as failed but leaves only this helper; the calling test runs on.
void Store(const SettingsStore& store, const std::vector<std::uint8_t>& bytes) {
    ASSERT_TRUE(store.Write(SETTINGS_KEY_PATH, SETTINGS_VALUE_NAME, bytes));
}

// Bytes 3, 10, 17 and so on, wrapping after 255 (index 36) to 6. As 7 is odd, 256 bytes pass
// before the sequence repeats, so a shifted or cut copy does not match.
std::vector<std::uint8_t> Pattern(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    return bytes;
}

// Compares the whole record, so a stray byte outside the two default fields fails as well.
void ExpectDefaults(const std::vector<std::uint8_t>& bytes) {
    ASSERT_EQ(bytes.size(), SETTINGS_RECORD_SIZE);
    const std::vector<std::uint8_t> expected = [] {
        std::vector<std::uint8_t> record(SETTINGS_RECORD_SIZE, 0);
        const char address[] = "127.0.0.1";
        // The end of the array takes in the terminating zero, so ten bytes go to offsets 260 to
        // 269.
        std::copy(std::begin(address), std::end(address), record.begin() + 260);
        // The port is stored low byte first: 4000 is 0x0FA0, so 0xA0 goes to 388 and 0x0F to 389.
        record[388] = 4000 & 0xFF;
        record[389] = 4000 >> 8;
        return record;
    }();
    EXPECT_EQ(bytes, expected);
}

// ReadSettings alone has to create the file; nothing here calls WriteSettings or makes the config
// folder.
TEST(SettingsRecordTest, FirstRunWritesTheDefaultsAtOnce) {
    TempDir dir;
    const SettingsStore store(dir.Path() / "config");
    SettingsRecord record;
    ReadSettings(store, record);
    ExpectDefaults(StoredBytes(store));
    EXPECT_EQ(record.ServerPort(), 4000);
    EXPECT_FALSE(record.DeviceSettingsValid());
}

// What stands where the record belongs, and what start-up must make of it.
struct StoredValue {
    const char* name;
    // Puts the value at the given path, whose parent folder the test has already made.
    std::function<void(const std::filesystem::path&)> make;
    bool keptAside;  // an unreadable value moved to Settings.unreadable-<time>, the defaults written
    // Also the result expected from ReadSettings; when true, the defaults must be on disk
    // afterwards, even for an empty file.
    bool saved;      // whether the record may be written this run
    bool said;       // one line on the messages
};

// The count is captured by value because the returned function runs long after this call. With 0
// nothing is written, but opening the stream still creates an empty file.
std::function<void(const std::filesystem::path&)> Bytes(std::size_t count) {
    return [count](const std::filesystem::path& path) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(Pattern(count).data()),
                                                    static_cast<std::streamsize>(count));
    };
}

// The files a value was kept aside as: "<value>.unreadable-<UTC time>[-N]" beside it.
std::vector<std::filesystem::path> KeptAside(const std::filesystem::path& value) {
    std::vector<std::filesystem::path> kept;
    const std::string prefix = value.filename().string() + ".unreadable-";
    for (const auto& entry : std::filesystem::directory_iterator(value.parent_path())) {
        if (entry.path().filename().string().starts_with(prefix)) kept.push_back(entry.path());
    }
    return kept;
}

class StoredValueTest : public ::testing::TestWithParam<StoredValue> {};

TEST_P(StoredValueTest, StartUpKeepsThePlayersFileAndSaysWhatItDid) {
    const TempDir dir;
    const SettingsStore store(dir.Path());
    const std::filesystem::path value = store.ValuePath(SETTINGS_KEY_PATH, SETTINGS_VALUE_NAME);
    std::filesystem::create_directories(value.parent_path());
    GetParam().make(value);
    // Noted before the read, which may move the value away. Asking for the status does not open
    // the path, so a FIFO cannot block the test here.
    const std::filesystem::file_status before = std::filesystem::status(value);
    // Only a regular file has a size to ask for; the 0 given to the others is not compared later.
    const std::uintmax_t sizeBefore = std::filesystem::is_regular_file(before) ? std::filesystem::file_size(value) : 0;
    // A temporary file catches the messages so they can be read back, and it disappears when
    // closed.
    std::FILE* messages = std::tmpfile();
    ASSERT_NE(messages, nullptr);
    SettingsRecord record;
    EXPECT_EQ(ReadSettings(store, record, messages), GetParam().saved);
    const std::string said = test::WrittenText(messages);
    std::fclose(messages);
    // Whatever stood there, the record in memory must end up as the defaults, even when it may not
    // be saved.
    ExpectDefaults({record.Raw().begin(), record.Raw().end()});

    const std::vector<std::filesystem::path> kept = KeptAside(value);
    // An empty list has no front, so no kept file becomes an empty path.
    const std::filesystem::path aside = kept.empty() ? std::filesystem::path() : kept.front();
    if (GetParam().keptAside) {
        ASSERT_EQ(kept.size(), 1u) << "the player's file is kept aside once";
        // The type has to survive: a FIFO is still a FIFO under its new name, which a copy of its
        // contents would not give.
        ASSERT_EQ(std::filesystem::status(aside).type(), before.type()) << "the player's file is kept aside";
        if (std::filesystem::is_regular_file(before)) {
            EXPECT_EQ(std::filesystem::file_size(aside), sizeBefore);
        }
        // The message must name the new path, so the player can find the file.
        EXPECT_NE(said.find(aside.string()), std::string::npos) << said;
    } else {
        EXPECT_TRUE(kept.empty()) << aside;
    }
    if (GetParam().saved) {
        ExpectDefaults(StoredBytes(store));
    } else {
        // The folder case: no record can be written, and the folder must not be moved or replaced.
        EXPECT_EQ(std::filesystem::status(value).type(), before.type()) << "what stands there is left as it is";
    }
    if (GetParam().said) {
        EXPECT_TRUE(said.starts_with("tamrix: ")) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    } else {
        EXPECT_EQ(said, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredValueTest,
    ::testing::Values(
        StoredValue{"OneByteLonger", Bytes(SETTINGS_RECORD_SIZE + 1), true, true, true},
        StoredValue{"ThousandBytes", Bytes(1000), true, true, true},
        StoredValue{"KilobyteLong", Bytes(1024), true, true, true},
        StoredValue{"FiveThousandBytes", Bytes(5000), true, true, true},
        StoredValue{"TenMegabytes", [](const std::filesystem::path& path) {
                        // The file has to exist before it can be resized; growing it to 10 x
                        // 1048576 bytes then needs no data written.
                        std::ofstream(path).close();
                        std::filesystem::resize_file(path, 10u << 20);
                    }, true, true, true},
        StoredValue{"Fifo", [](const std::filesystem::path& path) { ASSERT_TRUE(test::MakeFifo(path)); }, true, true,
                    true},
        StoredValue{"Folder", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
                    false, false, true},
        StoredValue{"Empty", Bytes(0), false, true, false}),
    [](const auto& entry) { return std::string(entry.param.name); });

// Two oversized records are met one right after the other, so names made from the time alone could
// be the same. The different sizes show that both survived, not one twice.
TEST(SettingsRecordTest, RecordsKeptAsideAreNeverWrittenOver) {
    const TempDir dir;
    const SettingsStore store(dir.Path());
    for (const std::size_t size : {std::size_t{2000}, std::size_t{3000}}) {
        // In the second round this replaces the defaults the first round left behind.
        Store(store, Pattern(size));
        std::FILE* messages = std::tmpfile();
        SettingsRecord record;
        EXPECT_TRUE(ReadSettings(store, record, messages));
        std::fclose(messages);
    }
    std::vector<std::uintmax_t> sizes;
    for (const std::filesystem::path& aside : KeptAside(store.ValuePath(SETTINGS_KEY_PATH, SETTINGS_VALUE_NAME))) {
        sizes.push_back(std::filesystem::file_size(aside));
    }
    // A folder is listed in no fixed order.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<std::uintmax_t>{2000u, 3000u}));
    ExpectDefaults(StoredBytes(store));
}

// What a short value does not reach stays zero rather than taking the defaults: the expected
// record has no address at 260 and no port at 388.
TEST(SettingsRecordTest, ShorterValueFillsOnlyTheStartAndIsWrittenBackWhole) {
    TempDir dir;
    const SettingsStore store(dir.Path());
    Store(store, Pattern(10));
    SettingsRecord record;
    ReadSettings(store, record);
    EXPECT_EQ(StoredBytes(store).size(), 10u) << "a readable value is not rewritten at start";
    // The flag sits at offset 960, far past the ten bytes stored, so it reads as not set.
    EXPECT_FALSE(record.DeviceSettingsValid());
    ASSERT_TRUE(WriteSettings(store, record));
    std::vector<std::uint8_t> expected(SETTINGS_RECORD_SIZE, 0);
    const auto start = Pattern(10);
    std::copy(start.begin(), start.end(), expected.begin());
    EXPECT_EQ(StoredBytes(store), expected);
}

// Tidying up a field on reading or writing would show here. The flag byte at 960, for one, holds
// 67, and must come back as 67 rather than 1.
TEST(SettingsRecordTest, StoredRecordIsWrittenBackByteForByte) {
    TempDir dir;
    const SettingsStore store(dir.Path());
    // Every byte set, including the fields nothing interprets and the "not written" gaps.
    const auto stored = Pattern(SETTINGS_RECORD_SIZE);
    Store(store, stored);
    SettingsRecord record;
    ReadSettings(store, record);
    ASSERT_TRUE(WriteSettings(store, record));
    EXPECT_EQ(StoredBytes(store), stored);
}

// Fixes the layout by writing through the setters and reading raw offsets. The five windowed words
// run from 392 to 408 and the nine full-screen words from 412 to 444, four bytes each.
TEST(SettingsRecordTest, DeviceFieldsSitAtTheirOffsets) {
    SettingsRecord record;
    record.SetWindowed({0x50, 1, 2, 3, 0x80000000u});
    record.SetFullScreen({800, 600, 60, 22, 77, 4, 5, 2, 1});
    record.SetDeviceSettingsValid(true);
    record.SetAdapterDescription("llvmpipe (LLVM 15.0.6, 256 bits)");
    EXPECT_EQ(record.Word(392), 0x50u);
    EXPECT_EQ(record.Word(408), 0x80000000u);
    // The last byte of the word at 408 holds its highest bits, which shows the low-byte-first
    // order.
    EXPECT_EQ(record.Raw()[411], 0x80);
    EXPECT_EQ(record.Word(412), 800u);
    EXPECT_EQ(record.Word(416), 600u);
    EXPECT_EQ(record.Word(444), 1u);
    EXPECT_EQ(record.Raw()[960], 1);
    EXPECT_EQ(record.Raw()[448], 'l');
    // The description is 32 characters long, so its terminator is at 480.
    EXPECT_EQ(record.Raw()[448 + 32], 0);
    EXPECT_EQ(record.Windowed(), (StoredWindowedSettings{0x50, 1, 2, 3, 0x80000000u}));
    EXPECT_EQ(record.FullScreen(), (StoredFullScreenSettings{800, 600, 60, 22, 77, 4, 5, 2, 1}));
    EXPECT_EQ(record.AdapterDescription(), "llvmpipe (LLVM 15.0.6, 256 bits)");
}

TEST(SettingsRecordTest, AdapterDescriptionStaysInsideItsField) {
    SettingsRecord record;
    // A stored description without a terminator ends at the field's end, not in the next field.
    std::fill(record.Raw().begin() + 448, record.Raw().begin() + 960, 'x');
    // The byte right after the 512-byte field acts as a marker: a description running over its end
    // would change it.
    record.Raw()[960] = 1;
    EXPECT_EQ(record.AdapterDescription(), std::string(512, 'x'));
    record.SetAdapterDescription(std::string(600, 'y'));
    // Of the 600 characters 511 are kept, as the last byte of the field goes to the terminator.
    EXPECT_EQ(record.AdapterDescription(), std::string(511, 'y'));
    EXPECT_EQ(record.Raw()[960], 1);
}

}  // namespace
}  // namespace tamrix
