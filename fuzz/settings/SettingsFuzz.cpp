// Stores arbitrary bytes as the settings value and reads them through the record's read path:
// a value of 1 to 992 bytes fills the start of the record; an empty one gets the defaults; a
// longer one is kept aside whole and replaced by the defaults; the stored value is then always a
// whole record again.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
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

// The files a too-long value was kept aside as; each run removes its own.
std::vector<std::filesystem::path> KeptAside(const tamrix::SettingsStore& store) {
    const std::filesystem::path value = store.ValuePath(tamrix::SETTINGS_KEY_PATH, tamrix::SETTINGS_VALUE_NAME);
    const std::string prefix = value.filename().string() + ".unreadable-";
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(value.parent_path())) {
        if (entry.path().filename().string().starts_with(prefix)) kept.push_back(entry.path());
    }
    return kept;
}

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> StoredBytes(const tamrix::SettingsStore& store) {
    return FileBytes(store.ValuePath(tamrix::SETTINGS_KEY_PATH, tamrix::SETTINGS_VALUE_NAME));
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
    std::FILE* messages = std::fopen("/dev/null", "w");
    Check(messages != nullptr && tamrix::ReadSettings(store, record, messages));
    std::fclose(messages);
    const auto& raw = record.Raw();
    const std::vector<std::filesystem::path> kept = KeptAside(store);
    if (size > 0 && size <= SETTINGS_RECORD_SIZE) {
        Check(std::equal(stored.begin(), stored.end(), raw.begin()));
        Check(std::all_of(raw.begin() + static_cast<std::ptrdiff_t>(size), raw.end(), [](std::uint8_t b) { return b == 0; }));
        Check(StoredBytes(store) == std::vector<std::uint8_t>(stored.begin(), stored.end()));
        Check(kept.empty());
    } else {
        Check(record.ServerPort() == 4000 && !record.DeviceSettingsValid() && record.AdapterDescription().empty());
        Check(StoredBytes(store) == std::vector<std::uint8_t>(raw.begin(), raw.end()));
        // The player's too-long value is kept whole; an empty one has nothing to keep.
        Check(kept.size() == (size > 0 ? 1u : 0u));
        if (size > 0) Check(FileBytes(kept.front()) == std::vector<std::uint8_t>(stored.begin(), stored.end()));
    }
    for (const std::filesystem::path& aside : kept) std::filesystem::remove(aside);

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
