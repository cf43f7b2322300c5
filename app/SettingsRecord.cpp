// Reading, writing and field access of the 992-byte settings record.
#include "app/SettingsRecord.h"

#include <algorithm>
#include <cstring>

#include "platform/settings/SettingsStore.h"

namespace tamrix {
namespace {

constexpr char LOOPBACK_ADDRESS[] = "127.0.0.1";
constexpr std::uint16_t DEFAULT_SERVER_PORT = 4000;

}  // namespace

void SettingsRecord::SetDefaults() {
    bytes[0] = 0;
    std::memcpy(bytes.data() + OFFSET_SERVER_ADDRESS, LOOPBACK_ADDRESS, sizeof LOOPBACK_ADDRESS);
    bytes[OFFSET_SERVER_PORT] = DEFAULT_SERVER_PORT & 0xFF;
    bytes[OFFSET_SERVER_PORT + 1] = DEFAULT_SERVER_PORT >> 8;
    std::fill(bytes.begin() + OFFSET_WINDOWED, bytes.begin() + OFFSET_VALID, 0);
    bytes[OFFSET_VALID] = 0;
    SetWord(OFFSET_WORD_964, 0);
    SetWord(OFFSET_WORD_968, 0);
}

std::uint32_t SettingsRecord::Word(std::size_t offset) const {
    return static_cast<std::uint32_t>(bytes.at(offset)) | static_cast<std::uint32_t>(bytes.at(offset + 1)) << 8 |
           static_cast<std::uint32_t>(bytes.at(offset + 2)) << 16 |
           static_cast<std::uint32_t>(bytes.at(offset + 3)) << 24;
}

void SettingsRecord::SetWord(std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes.at(offset + i) = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::uint16_t SettingsRecord::ServerPort() const {
    return static_cast<std::uint16_t>(bytes[OFFSET_SERVER_PORT] | bytes[OFFSET_SERVER_PORT + 1] << 8);
}

StoredWindowedSettings SettingsRecord::Windowed() const {
    std::size_t at = OFFSET_WINDOWED;
    auto next = [&] { const std::uint32_t value = Word(at); at += 4; return value; };
    StoredWindowedSettings values;
    values.depthStencilFormat = next();
    values.multisampleType = next();
    values.multisampleQuality = next();
    values.vertexProcessing = next();
    values.presentInterval = next();
    return values;
}

void SettingsRecord::SetWindowed(const StoredWindowedSettings& values) {
    std::size_t at = OFFSET_WINDOWED;
    for (std::uint32_t value : {values.depthStencilFormat, values.multisampleType, values.multisampleQuality,
                                values.vertexProcessing, values.presentInterval}) {
        SetWord(at, value);
        at += 4;
    }
}

StoredFullScreenSettings SettingsRecord::FullScreen() const {
    std::size_t at = OFFSET_FULL_SCREEN;
    auto next = [&] { const std::uint32_t value = Word(at); at += 4; return value; };
    StoredFullScreenSettings values;
    values.width = next();
    values.height = next();
    values.refreshRate = next();
    values.displayFormat = next();
    values.depthStencilFormat = next();
    values.multisampleType = next();
    values.multisampleQuality = next();
    values.vertexProcessing = next();
    values.presentInterval = next();
    return values;
}

void SettingsRecord::SetFullScreen(const StoredFullScreenSettings& values) {
    std::size_t at = OFFSET_FULL_SCREEN;
    for (std::uint32_t value : {values.width, values.height, values.refreshRate, values.displayFormat,
                                values.depthStencilFormat, values.multisampleType, values.multisampleQuality,
                                values.vertexProcessing, values.presentInterval}) {
        SetWord(at, value);
        at += 4;
    }
}

std::string SettingsRecord::AdapterDescription() const {
    const auto begin = bytes.begin() + OFFSET_ADAPTER;
    const auto end = std::find(begin, begin + ADAPTER_SIZE, 0);
    return std::string(begin, end);
}

void SettingsRecord::SetAdapterDescription(std::string_view description) {
    const std::size_t length = std::min(description.size(), ADAPTER_SIZE - 1);
    std::memcpy(bytes.data() + OFFSET_ADAPTER, description.data(), length);
    bytes[OFFSET_ADAPTER + length] = 0;
}

void ReadSettings(const SettingsStore& store, SettingsRecord& record) {
    const SettingsStore::ReadResult result = store.Read(SETTINGS_KEY_PATH, SETTINGS_VALUE_NAME, record.Raw());
    if (result.status == SettingsStore::ReadStatus::OK) {
        return;
    }
    record.SetDefaults();
    WriteSettings(store, record);
}

bool WriteSettings(const SettingsStore& store, const SettingsRecord& record) {
    return store.Write(SETTINGS_KEY_PATH, SETTINGS_VALUE_NAME, record.Raw());
}

}  // namespace tamrix
