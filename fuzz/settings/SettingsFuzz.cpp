// Stores arbitrary bytes as the settings value and reads them through the record's read path:
// a value of up to 992 bytes fills the start of the record, anything longer is replaced by the
// defaults, and the stored value is then always a whole record again.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "app/SettingsRecord.h"
#include "platform/settings/SettingsStore.h"

namespace {

// One store for the whole run, in memory-backed storage when the machine has it, so the
// synchronous writes stay cheap.
const tamrix::SettingsStore& FuzzStore() {
    static const tamrix::SettingsStore store = [] {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                      : std::filesystem::temp_directory_path();
        std::string folder = (base / "tamrix-settings-fuzz-XXXXXX").string();
        if (::mkdtemp(folder.data()) == nullptr) {
            std::abort();
        }
        std::atexit([] { std::filesystem::remove_all(FuzzStore().Root()); });
        return tamrix::SettingsStore(folder);
    }();
    return store;
}

std::vector<std::uint8_t> StoredBytes(const tamrix::SettingsStore& store) {
    std::ifstream file(store.ValuePath(tamrix::SETTINGS_KEY_PATH, tamrix::SETTINGS_VALUE_NAME), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tamrix::SETTINGS_RECORD_SIZE;
    const tamrix::SettingsStore& store = FuzzStore();
    const std::span<const std::uint8_t> stored(data, size);
    Check(store.Write(tamrix::SETTINGS_KEY_PATH, tamrix::SETTINGS_VALUE_NAME, stored));

    tamrix::SettingsRecord record;
    tamrix::ReadSettings(store, record);
    const auto& raw = record.Raw();
    if (size <= SETTINGS_RECORD_SIZE) {
        Check(std::equal(stored.begin(), stored.end(), raw.begin()));
        Check(std::all_of(raw.begin() + static_cast<std::ptrdiff_t>(size), raw.end(), [](std::uint8_t b) { return b == 0; }));
        Check(StoredBytes(store) == std::vector<std::uint8_t>(stored.begin(), stored.end()));
    } else {
        Check(record.ServerPort() == 4000 && !record.DeviceSettingsValid() && record.AdapterDescription().empty());
        Check(StoredBytes(store) == std::vector<std::uint8_t>(raw.begin(), raw.end()));
    }

    // The launcher's accessors stay inside the record whatever it holds.
    Check(record.AdapterDescription().size() <= tamrix::SettingsRecord::ADAPTER_SIZE);
    const tamrix::StoredWindowedSettings windowed = record.Windowed();
    const tamrix::StoredFullScreenSettings fullScreen = record.FullScreen();
    record.SetWindowed(windowed);
    record.SetFullScreen(fullScreen);
    record.SetAdapterDescription(record.AdapterDescription());
    Check(record.Windowed() == windowed && record.FullScreen() == fullScreen);

    // Writing the record back stores exactly its 992 bytes.
    Check(tamrix::WriteSettings(store, record));
    Check(StoredBytes(store) == std::vector<std::uint8_t>(raw.begin(), raw.end()));
    return 0;
}
