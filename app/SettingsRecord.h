// The 992-byte settings record kept between runs: the user's display-device choice and a few
// fields carried along unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tamrix {

class SettingsStore;

inline constexpr std::size_t SETTINGS_RECORD_SIZE = 992;
inline constexpr std::string_view SETTINGS_KEY_PATH = "Software\\Norvanta\\Tamrix";
inline constexpr std::string_view SETTINGS_VALUE_NAME = "Settings";

// The windowed device values of the record, in stored order.
struct StoredWindowedSettings {
    std::uint32_t depthStencilFormat = 0;
    std::uint32_t multisampleType = 0;
    std::uint32_t multisampleQuality = 0;
    std::uint32_t vertexProcessing = 0;
    std::uint32_t presentInterval = 0;
    bool operator==(const StoredWindowedSettings&) const = default;
};

// The full-screen device values of the record, in stored order.
struct StoredFullScreenSettings {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t refreshRate = 0;
    std::uint32_t displayFormat = 0;
    std::uint32_t depthStencilFormat = 0;
    std::uint32_t multisampleType = 0;
    std::uint32_t multisampleQuality = 0;
    std::uint32_t vertexProcessing = 0;
    std::uint32_t presentInterval = 0;
    bool operator==(const StoredFullScreenSettings&) const = default;
};

// The raw little-endian bytes, with accessors for the fields the launcher uses. Every other
// byte is kept exactly as read.
class SettingsRecord {
public:
    static constexpr std::size_t OFFSET_SERVER_ADDRESS = 260;
    static constexpr std::size_t OFFSET_SERVER_PORT = 388;
    static constexpr std::size_t OFFSET_WINDOWED = 392;
    static constexpr std::size_t OFFSET_FULL_SCREEN = 412;
    static constexpr std::size_t OFFSET_ADAPTER = 448;
    static constexpr std::size_t ADAPTER_SIZE = 512;
    static constexpr std::size_t OFFSET_VALID = 960;
    static constexpr std::size_t OFFSET_WORD_964 = 964;
    static constexpr std::size_t OFFSET_WORD_968 = 968;

    using Bytes = std::array<std::uint8_t, SETTINGS_RECORD_SIZE>;

    Bytes& Raw() { return bytes; }
    const Bytes& Raw() const { return bytes; }

    // Sets the defaults written when no usable value is stored; other bytes stay as they are.
    void SetDefaults();

    StoredWindowedSettings Windowed() const;
    void SetWindowed(const StoredWindowedSettings& values);
    StoredFullScreenSettings FullScreen() const;
    void SetFullScreen(const StoredFullScreenSettings& values);

    // The adapter description up to its terminator, never beyond the field's 512 bytes.
    std::string AdapterDescription() const;
    // Stores the text with its terminator; a longer text is cut to 511 characters.
    void SetAdapterDescription(std::string_view description);
    bool DeviceSettingsValid() const { return bytes[OFFSET_VALID] == 1; }
    void SetDeviceSettingsValid(bool valid) { bytes[OFFSET_VALID] = valid ? 1 : 0; }

    std::uint32_t Word(std::size_t offset) const;
    void SetWord(std::size_t offset, std::uint32_t value);
    std::uint16_t ServerPort() const;

private:
    template <std::size_t COUNT>
    std::array<std::uint32_t, COUNT> Words(std::size_t offset) const;
    void SetWords(std::size_t offset, std::initializer_list<std::uint32_t> words);

    Bytes bytes{};
};

// Loads the record from the store. A value of 1 to 992 bytes fills the start of the record and
// leaves the rest as it was. Otherwise the record gets the defaults, which are written at once:
// for a missing or empty value; for an unreadable one (longer, not a regular file) after it is
// kept aside under a new name, said in one line on messages. Temporary files that killed writes
// left beside the value are removed first. Returns false when the record must not be written this
// run: an unreadable value could not be moved aside, or a folder stands in its place (one line
// each); the defaults are used then.
bool ReadSettings(const SettingsStore& store, SettingsRecord& record, std::FILE* messages = stderr);
// Stores all 992 bytes; returns false when the store could not be written.
bool WriteSettings(const SettingsStore& store, const SettingsRecord& record);

}  // namespace tamrix
