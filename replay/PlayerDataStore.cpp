// Reading and writing the records and replay files, and keeping the replay folder small.
#include "replay/PlayerDataStore.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>
#include <vector>

namespace tamrix {
namespace {

constexpr char PLAYER_KEY[] = "Norvanta\\Tamrix";
constexpr char REPLAY_KEY[] = "Norvanta\\Tamrix\\replays";
constexpr char RECORDS_NAME[] = "records";
constexpr char BEST_REPLAY_NAME[] = "best.tmxreplay";
constexpr char REPLAY_PREFIX[] = "game-";
constexpr char REPLAY_SUFFIX[] = ".tmxreplay";
constexpr std::size_t RECORDS_MAX_BYTES = 64;

// "game-20261215-215003-123" in UTC: with the number after it, names sort in the order the games
// ended.
std::string NewReplayName() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char name[64];
    std::snprintf(name, sizeof name, "%s%04d%02d%02d-%02d%02d%02d-%03d", REPLAY_PREFIX, utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return name;
}

bool IsGameReplay(const std::string& name) { return name.starts_with(REPLAY_PREFIX) && name.ends_with(REPLAY_SUFFIX); }

}  // namespace

PlayerDataStore::PlayerDataStore(SettingsStore settingsStore) : store(std::move(settingsStore)) {}

PlayerRecords PlayerDataStore::LoadRecords() const {
    // A write killed part-way leaves its temporary file; the record itself is whole.
    store.RemoveStaleTemporaries(PLAYER_KEY, RECORDS_NAME);
    std::array<std::uint8_t, RECORDS_MAX_BYTES> buffer{};
    const SettingsStore::ReadResult read = store.Read(PLAYER_KEY, RECORDS_NAME, buffer);
    if (read.status != SettingsStore::ReadStatus::OK) return {};
    return DecodeRecords(std::span(buffer).first(read.size)).value_or(PlayerRecords{});
}

bool PlayerDataStore::SaveRecords(const PlayerRecords& records) const {
    return store.Write(PLAYER_KEY, RECORDS_NAME, EncodeRecords(records));
}

bool PlayerDataStore::SaveReplay(const Replay& replay, bool best) const {
    const std::vector<std::uint8_t> bytes = EncodeReplay(replay);
    if (bytes.empty()) return false;
    // Games ending in the same millisecond (in tests) get the next number: "-00", "-01", ...
    const std::string base = NewReplayName();
    std::string name;
    std::error_code error;
    for (int number = 0; number < 100; ++number) {
        name = base + (number < 10 ? "-0" : "-") + std::to_string(number) + REPLAY_SUFFIX;
        if (!std::filesystem::exists(ReplayFolder() / name, error)) break;
    }
    bool saved = store.Write(REPLAY_KEY, name, bytes);
    if (best) saved = store.Write(REPLAY_KEY, BEST_REPLAY_NAME, bytes) && saved;
    RemoveOldReplays();
    return saved;
}

void PlayerDataStore::RemoveOldReplays() const {
    std::vector<std::filesystem::path> replays;
    std::error_code error;
    for (std::filesystem::directory_iterator it(ReplayFolder(), error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && IsGameReplay(it->path().filename().string())) {
            replays.push_back(it->path());
        }
    }
    if (replays.size() <= KEPT_REPLAYS) return;
    std::sort(replays.begin(), replays.end());
    for (std::size_t i = 0; i + KEPT_REPLAYS < replays.size(); ++i) std::filesystem::remove(replays[i], error);
}

std::filesystem::path PlayerDataStore::ReplayFolder() const { return store.ValuePath(REPLAY_KEY, BEST_REPLAY_NAME).parent_path(); }

std::filesystem::path PlayerDataStore::BestReplayPath() const { return store.ValuePath(REPLAY_KEY, BEST_REPLAY_NAME); }

}  // namespace tamrix
