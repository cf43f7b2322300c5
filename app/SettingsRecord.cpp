// Reading, writing and field access of the 992-byte settings record.
#include "app/SettingsRecord.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "frame/AdapterName.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/GameText.h"
#include "platform/text/TranslatableText.h"

namespace tamrix {

// Adapter names are made to fit the record's field with its terminator.
static_assert(ADAPTER_DESCRIPTION_MAX + 1 == SettingsRecord::ADAPTER_SIZE);

namespace {

constexpr char LOOPBACK_ADDRESS[] = "127.0.0.1";
// 4000 is 0x0FA0, stored low byte first: 0xA0 at offset 388 and 0x0F at 389.
constexpr std::uint16_t DEFAULT_SERVER_PORT = 4000;

// One "tamrix: " line on messages: the translation of source with %1, %2 replaced by arguments.
void Say(std::FILE* messages, const char* source, std::initializer_list<std::string_view> arguments) {
    const std::string text =
        FormatText(GameText("SettingsRecord", source), arguments);
    std::fprintf(messages, "tamrix: %s\n", text.c_str());
}

}  // namespace

void SettingsRecord::SetDefaults() {
    bytes[0] = 0;
    // sizeof counts the terminator, so ten bytes are written, 260 to 269. The rest of the address
    // field keeps what it held.
    std::memcpy(bytes.data() + OFFSET_SERVER_ADDRESS, LOOPBACK_ADDRESS, sizeof LOOPBACK_ADDRESS);
    bytes[OFFSET_SERVER_PORT] = DEFAULT_SERVER_PORT & 0xFF;
    bytes[OFFSET_SERVER_PORT + 1] = DEFAULT_SERVER_PORT >> 8;
    // One run of zeros clears the windowed values, the full-screen values and the adapter name,
    // because these fields lie back to back: 20 + 36 + 512 bytes, from 392 up to 960.
    std::fill(bytes.begin() + OFFSET_WINDOWED, bytes.begin() + OFFSET_VALID, 0);
    // With this byte 0, DeviceSettingsValid answers false, so the zeroed device values do not pass
    // for a stored choice.
    bytes[OFFSET_VALID] = 0;
    SetWord(OFFSET_WORD_964, 0);
    SetWord(OFFSET_WORD_968, 0);
}

// Built from single bytes, so the result does not depend on the machine's byte order or on
// alignment. Each byte is widened before its shift, which keeps a high byte of 0x80 or more out of
// the sign bit of an int. An offset above 988 makes at() throw.
std::uint32_t SettingsRecord::Word(std::size_t offset) const {
    return static_cast<std::uint32_t>(bytes.at(offset)) | static_cast<std::uint32_t>(bytes.at(offset + 1)) << 8 |
           static_cast<std::uint32_t>(bytes.at(offset + 2)) << 16 |
           static_cast<std::uint32_t>(bytes.at(offset + 3)) << 24;
}

// The cast keeps the low eight bits of each shift: 0x0FA0 is stored as A0 0F 00 00.
void SettingsRecord::SetWord(std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::uint16_t SettingsRecord::ServerPort() const {
    return static_cast<std::uint16_t>(bytes[OFFSET_SERVER_PORT] | bytes[OFFSET_SERVER_PORT + 1] << 8);
}

// Private and defined here, so it can be used only in this file; the callers below ask for 5 and 9
// words.
template <std::size_t COUNT>
std::array<std::uint32_t, COUNT> SettingsRecord::Words(std::size_t offset) const {
    std::array<std::uint32_t, COUNT> words{};
    for (std::size_t i = 0; i < COUNT; ++i) {
        words[i] = Word(offset + 4 * i);
    }
    return words;
}

// The words go out one after another in list order, so a caller must list them in the stored
// order, the same order its reading counterpart uses.
void SettingsRecord::SetWords(std::size_t offset, std::initializer_list<std::uint32_t> words) {
    for (std::uint32_t value : words) {
        SetWord(offset, value);
        offset += 4;
    }
}

StoredWindowedSettings SettingsRecord::Windowed() const {
    // Five words from 392 end at 412, where the full-screen values begin. The braces fill the
    // struct by position, so reordering its fields would change what each word means.
    const auto w = Words<5>(OFFSET_WINDOWED);
    return {w[0], w[1], w[2], w[3], w[4]};
}

void SettingsRecord::SetWindowed(const StoredWindowedSettings& values) {
    SetWords(OFFSET_WINDOWED, {values.depthStencilFormat, values.multisampleType, values.multisampleQuality,
                               values.vertexProcessing, values.presentInterval});
}

StoredFullScreenSettings SettingsRecord::FullScreen() const {
    // Nine words from 412 end at 448, where the adapter name begins.
    const auto w = Words<9>(OFFSET_FULL_SCREEN);
    return {w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8]};
}

void SettingsRecord::SetFullScreen(const StoredFullScreenSettings& values) {
    SetWords(OFFSET_FULL_SCREEN, {values.width, values.height, values.refreshRate, values.displayFormat,
                                  values.depthStencilFormat, values.multisampleType, values.multisampleQuality,
                                  values.vertexProcessing, values.presentInterval});
}

std::string SettingsRecord::AdapterDescription() const {
    const auto begin = bytes.begin() + OFFSET_ADAPTER;
    // A field without a zero byte gives all 512 characters, as find then returns the end of the
    // field.
    const auto end = std::find(begin, begin + ADAPTER_SIZE, 0);
    return std::string(begin, end);
}

void SettingsRecord::SetAdapterDescription(std::string_view description) {
    // One byte is held back for the terminator: a text of 600 characters is cut to 511 and the
    // zero goes into the field's last byte. After a shorter text, the old bytes behind the
    // terminator stay in the record.
    const std::size_t length = std::min(description.size(), ADAPTER_SIZE - 1);
    std::memcpy(bytes.data() + OFFSET_ADAPTER, description.data(), length);
    bytes[OFFSET_ADAPTER + length] = 0;
}

bool ReadSettings(const SettingsStore& store, SettingsRecord& record, std::FILE* messages) {
    // A write killed half-way (power loss, a crash at exit) leaves its temporary file behind.
    store.RemoveStaleTemporaries(SETTINGS_KEY_PATH, SETTINGS_VALUE_NAME);
    const SettingsStore::ReadResult result = store.Read(SETTINGS_KEY_PATH, SETTINGS_VALUE_NAME, record.Raw());
    if (result.status == SettingsStore::ReadStatus::OK && result.size > 0) {
        return true;
    }
    // Set before any of the returns below, so the caller has usable values even when the answer is
    // false.
    record.SetDefaults();
    const std::filesystem::path path = store.ValuePath(SETTINGS_KEY_PATH, SETTINGS_VALUE_NAME);
    const bool unreadable = result.status == SettingsStore::ReadStatus::TOO_LARGE ||
                            result.status == SettingsStore::ReadStatus::FAILED;
    if (unreadable) {
        std::error_code error;
        // The overload with an error code does not throw; a path that cannot be examined counts as
        // no folder and goes on to be kept aside.
        if (std::filesystem::is_directory(path, error)) {
            //: A line on the terminal; %1 is the settings file's path
            Say(messages, QT_TRANSLATE_NOOP("SettingsRecord", "settings cannot be saved: %1 is a folder"), {path.string()});
            return false;
        }
        // The player's file is kept, never written over.
        const std::filesystem::path aside = store.KeepAside(SETTINGS_KEY_PATH, SETTINGS_VALUE_NAME);
        // An empty path means the value still stands in its place, so false tells the caller not
        // to write over it.
        if (aside.empty()) {
            Say(messages,
                QT_TRANSLATE_NOOP("SettingsRecord", "settings in %1 cannot be read and are left as they are; the "
                                                    "defaults are used and not saved"),
                {path.string()});
            return false;
        }
        //: %1 is the settings file's path, %2 the path it is kept as
        Say(messages, QT_TRANSLATE_NOOP("SettingsRecord", "settings in %1 cannot be read; kept as %2, the defaults are used"),
            {path.string(), aside.string()});
    }
    // A missing or empty value, or one just kept aside: the defaults are stored at once.
    WriteSettings(store, record);
    // True says that the record may be written in this run, not that the write just made
    // succeeded.
    return true;
}

// The whole array is stored, including the bytes that have no accessor, so they survive from one
// run to the next.
bool WriteSettings(const SettingsStore& store, const SettingsRecord& record) {
    return store.Write(SETTINGS_KEY_PATH, SETTINGS_VALUE_NAME, record.Raw());
}

}  // namespace tamrix
