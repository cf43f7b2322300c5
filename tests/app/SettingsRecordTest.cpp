// The settings record through the per-user store: first run, short and long stored values, and
// a record carried byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "app/SettingsRecord.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

using test::TempDir;

std::vector<std::uint8_t> StoredBytes(const SettingsStore& store) {
    std::ifstream file(store.ValuePath(SETTINGS_KEY_PATH, SETTINGS_VALUE_NAME), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Store(const SettingsStore& store, const std::vector<std::uint8_t>& bytes) {
    ASSERT_TRUE(store.Write(SETTINGS_KEY_PATH, SETTINGS_VALUE_NAME, bytes));
}

std::vector<std::uint8_t> Pattern(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    return bytes;
}

void ExpectDefaults(const std::vector<std::uint8_t>& bytes) {
    ASSERT_EQ(bytes.size(), SETTINGS_RECORD_SIZE);
    const std::vector<std::uint8_t> expected = [] {
        std::vector<std::uint8_t> record(SETTINGS_RECORD_SIZE, 0);
        const char address[] = "127.0.0.1";
        std::copy(std::begin(address), std::end(address), record.begin() + 260);
        record[388] = 4000 & 0xFF;
        record[389] = 4000 >> 8;
        return record;
    }();
    EXPECT_EQ(bytes, expected);
}

TEST(SettingsRecordTest, FirstRunWritesTheDefaultsAtOnce) {
    TempDir dir;
    const SettingsStore store(dir.Path() / "config");
    SettingsRecord record;
    ReadSettings(store, record);
    ExpectDefaults(StoredBytes(store));
    EXPECT_EQ(record.ServerPort(), 4000);
    EXPECT_FALSE(record.DeviceSettingsValid());
}

TEST(SettingsRecordTest, LongerAndUnreadableValuesAreReplacedByDefaults) {
    for (std::size_t size : {SETTINGS_RECORD_SIZE + 1, std::size_t{1000}, std::size_t{5000}}) {
        TempDir dir;
        const SettingsStore store(dir.Path());
        Store(store, Pattern(size));
        SettingsRecord record;
        ReadSettings(store, record);
        ExpectDefaults(StoredBytes(store));
        ExpectDefaults({record.Raw().begin(), record.Raw().end()});
    }
}

TEST(SettingsRecordTest, ShorterValueFillsOnlyTheStartAndIsWrittenBackWhole) {
    TempDir dir;
    const SettingsStore store(dir.Path());
    Store(store, Pattern(10));
    SettingsRecord record;
    ReadSettings(store, record);
    EXPECT_EQ(StoredBytes(store).size(), 10u) << "a readable value is not rewritten at start";
    EXPECT_FALSE(record.DeviceSettingsValid());
    ASSERT_TRUE(WriteSettings(store, record));
    std::vector<std::uint8_t> expected(SETTINGS_RECORD_SIZE, 0);
    const auto start = Pattern(10);
    std::copy(start.begin(), start.end(), expected.begin());
    EXPECT_EQ(StoredBytes(store), expected);
}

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

TEST(SettingsRecordTest, DeviceFieldsSitAtTheirOffsets) {
    SettingsRecord record;
    record.SetWindowed({0x50, 1, 2, 3, 0x80000000u});
    record.SetFullScreen({800, 600, 60, 22, 77, 4, 5, 2, 1});
    record.SetDeviceSettingsValid(true);
    record.SetAdapterDescription("llvmpipe (LLVM 15.0.6, 256 bits)");
    EXPECT_EQ(record.Word(392), 0x50u);
    EXPECT_EQ(record.Word(408), 0x80000000u);
    EXPECT_EQ(record.Raw()[411], 0x80);
    EXPECT_EQ(record.Word(412), 800u);
    EXPECT_EQ(record.Word(416), 600u);
    EXPECT_EQ(record.Word(444), 1u);
    EXPECT_EQ(record.Raw()[960], 1);
    EXPECT_EQ(record.Raw()[448], 'l');
    EXPECT_EQ(record.Raw()[448 + 32], 0);
    EXPECT_EQ(record.Windowed(), (StoredWindowedSettings{0x50, 1, 2, 3, 0x80000000u}));
    EXPECT_EQ(record.FullScreen(), (StoredFullScreenSettings{800, 600, 60, 22, 77, 4, 5, 2, 1}));
    EXPECT_EQ(record.AdapterDescription(), "llvmpipe (LLVM 15.0.6, 256 bits)");
}

TEST(SettingsRecordTest, AdapterDescriptionStaysInsideItsField) {
    SettingsRecord record;
    // A stored description without a terminator ends at the field's end, not in the next field.
    std::fill(record.Raw().begin() + 448, record.Raw().begin() + 960, 'x');
    record.Raw()[960] = 1;
    EXPECT_EQ(record.AdapterDescription(), std::string(512, 'x'));
    record.SetAdapterDescription(std::string(600, 'y'));
    EXPECT_EQ(record.AdapterDescription(), std::string(511, 'y'));
    EXPECT_EQ(record.Raw()[960], 1);
}

}  // namespace
}  // namespace tamrix
