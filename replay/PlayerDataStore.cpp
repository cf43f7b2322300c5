// Reading and writing the records and replay files under the data folder's lock, keeping files
// that cannot be read, and keeping the replay folder small without touching the player's files.
#include "replay/PlayerDataStore.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

#include "platform/text/GameText.h"

namespace tamrix {
namespace {

constexpr char PLAYER_KEY[] = "Norvanta\\Tamrix";
constexpr char REPLAY_KEY[] = "Norvanta\\Tamrix\\replays";
constexpr std::string_view RECORDS_NAME = "records";
constexpr std::string_view BEST_REPLAY_NAME = "best";
// The games this program saved, oldest first: the only files it ever removes.
constexpr char INDEX_NAME[] = "saved-games.tmxindex";
constexpr std::string_view INDEX_HEADER = "Tamrix saved games 1\n";
// A records file of a newer version up to this size is recognised as one.
constexpr std::size_t RECORDS_READ_BYTES = 4096;
constexpr std::size_t INDEX_READ_BYTES = 8192;
// Another copy of the game holds the lock for one save, a few milliseconds; many copies ending
// games at once on a busy machine queue for it, each save syncing its files to disk, and a save
// that gives up is a game lost, so the wait is generous.
constexpr std::chrono::milliseconds LOCK_WAIT(15000);
// "game-20261215-215003-123-00.tmxreplay": '#' stands for a digit.
constexpr std::string_view REPLAY_NAME_FORM = "game-########-######-###-##.tmxreplay";

// "records", "records-80"; "best.tmxreplay", "best-80.tmxreplay".
std::string SpeedName(std::string_view base, int gameSpeed, std::string_view extension = {}) {
    std::string name(base);
    if (gameSpeed != FULL_GAME_SPEED) name += "-" + std::to_string(gameSpeed);
    return name + std::string(extension);
}

// Whether name is base's name at one of the game speeds.
bool IsSpeedName(std::string_view name, std::string_view base, std::string_view extension = {}) {
    return std::any_of(GAME_SPEEDS.begin(), GAME_SPEEDS.end(),
                       [&](int speed) { return name == SpeedName(base, speed, extension); });
}

bool IsGameReplayName(std::string_view name) {
    return name.size() == REPLAY_NAME_FORM.size() &&
           std::equal(name.begin(), name.end(), REPLAY_NAME_FORM.begin(), [](char c, char form) {
               return form == '#' ? c >= '0' && c <= '9' : c == form;
           });
}

// The values of the replay folder that this program writes.
bool IsReplayFolderValue(std::string_view name) {
    return IsGameReplayName(name) || IsSpeedName(name, BEST_REPLAY_NAME, REPLAY_EXTENSION) || name == INDEX_NAME;
}

// "game-20261215-215003-123" in UTC: with the number after it, names sort in the order the games
// ended.
std::string ReplayNameNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char name[64];
    std::snprintf(name, sizeof name, "game-%04d%02d%02d-%02d%02d%02d-%03d", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return name;
}

// The names of an index file; nullopt when it is not one.
std::optional<std::vector<std::string>> DecodeIndex(std::string_view text) {
    if (!text.starts_with(INDEX_HEADER)) return std::nullopt;
    text.remove_prefix(INDEX_HEADER.size());
    std::vector<std::string> names;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos || !IsGameReplayName(text.substr(0, end))) return std::nullopt;
        names.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return names;
}

std::vector<std::uint8_t> EncodeIndex(const std::vector<std::string>& names) {
    std::string text(INDEX_HEADER);
    for (const std::string& name : names) text += name + "\n";
    return {text.begin(), text.end()};
}

}  // namespace

PlayerDataStore::PlayerDataStore(SettingsStore settingsStore) : store(std::move(settingsStore)) {}

LoadedRecords PlayerDataStore::LoadRecords(int gameSpeed) const {
    // Writes killed part-way leave their temporary files; the files themselves are whole.
    store.RemoveStaleTemporaries(PLAYER_KEY, [](std::string_view name) { return IsSpeedName(name, RECORDS_NAME); });
    store.RemoveStaleTemporaries(REPLAY_KEY, IsReplayFolderValue);
    LoadedRecords loaded;
    const SettingsStore::KeyLock lock = store.Lock(PLAYER_KEY, LOCK_WAIT);
    loaded.records = ReadStored(SpeedName(RECORDS_NAME, gameSpeed), lock.Held(), loaded.notes).records;
    return loaded;
}

SavedGame PlayerDataStore::SaveGame(const PlayerRecords& records, const Replay* replay, bool best,
                                    int gameSpeed) const {
    SavedGame saved{records, {}};
    bool failed = true;
    const std::string recordsName = SpeedName(RECORDS_NAME, gameSpeed);
    if (const SettingsStore::KeyLock lock = store.Lock(PLAYER_KEY, LOCK_WAIT); lock.Held()) {
        const Stored stored = ReadStored(recordsName, true, saved.notes);
        bool recordsWritten = false;
        if (stored.replaceable) {
            saved.records = MergeRecords(records, stored.records);
            recordsWritten = store.Write(PLAYER_KEY, recordsName, EncodeRecords(saved.records));
        }
        // The best win's replay goes with the records that name it.
        const bool stillBest = best && recordsWritten && saved.records.bestWin == records.bestWin;
        const std::string bestName = stillBest ? SpeedName(BEST_REPLAY_NAME, gameSpeed, REPLAY_EXTENSION) : std::string();
        const bool replaySaved = !replay || SaveReplay(*replay, bestName, saved.notes);
        failed = (stored.replaceable && !recordsWritten) || !replaySaved;
    }
    if (failed) {
        //: %1 is the folder of the player's records and replays.
        saved.notes.push_back(
            "tamrix: " + FormatText(GameText("PlayerDataStore", "cannot save records and replays in %1; the game goes "
                                                                "on without them"),
                                    {store.KeyFolder(PLAYER_KEY).string()}));
    }
    return saved;
}

PlayerDataStore::Stored PlayerDataStore::ReadStored(const std::string& name, bool mayMoveAside,
                                                    std::vector<std::string>& notes) const {
    std::vector<std::uint8_t> buffer(RECORDS_READ_BYTES);
    const SettingsStore::ReadResult read = store.Read(PLAYER_KEY, name, buffer);
    if (read.status == SettingsStore::ReadStatus::MISSING) return {};
    if (read.status == SettingsStore::ReadStatus::OK) {
        const std::span<const std::uint8_t> bytes = std::span(buffer).first(read.size);
        if (const std::optional<PlayerRecords> records = DecodeRecords(bytes)) return {*records, true};
        if (IsNewerRecordsFile(bytes)) {
            //: %1 is the file of the player's records.
            notes.push_back("tamrix: " + FormatText(GameText("PlayerDataStore",
                                                             "%1 was written by a newer version of the game; it is "
                                                             "left as it is and no records are saved over it"),
                                                    {store.ValuePath(PLAYER_KEY, name).string()}));
            return {{}, false};
        }
    }
    // Damaged or too large; one that cannot be opened at all stays where it is.
    const bool opened = read.status != SettingsStore::ReadStatus::FAILED;
    return {{}, KeepAside(PLAYER_KEY, name, mayMoveAside && opened, notes)};
}

bool PlayerDataStore::KeepAside(const char* key, std::string_view name, bool mayMoveAside,
                                std::vector<std::string>& notes) const {
    const std::string path = store.ValuePath(key, name).string();
    const std::filesystem::path aside = mayMoveAside ? store.KeepAside(key, name) : std::filesystem::path();
    if (aside.empty()) {
        //: %1 is a file of the player's records or replays.
        notes.push_back("tamrix: " + FormatText(GameText("PlayerDataStore", "cannot read %1; it is left as it is "
                                                                            "and nothing is saved over it"),
                                                {path}));
    } else {
        //: %1 is a file of the player's records or replays, %2 the name it is kept under.
        notes.push_back("tamrix: " + FormatText(GameText("PlayerDataStore", "cannot read %1; it is kept as %2 and "
                                                                            "a new one is started"),
                                                {path, aside.filename().string()}));
    }
    return !aside.empty();
}

bool PlayerDataStore::SaveReplay(const Replay& replay, const std::string& bestName,
                                 std::vector<std::string>& notes) const {
    const std::vector<std::uint8_t> bytes = EncodeReplay(replay);
    const std::string name = NewReplayName();
    if (bytes.empty() || name.empty() || !store.Write(REPLAY_KEY, name, bytes)) return false;
    const bool bestSaved = bestName.empty() || store.Write(REPLAY_KEY, bestName, bytes);
    std::optional<std::vector<std::string>> games = ReadIndex(notes);
    // An index that cannot be read and stays where it is: nothing is removed.
    if (!games) return bestSaved;
    std::erase(*games, name);
    games->push_back(name);
    while (games->size() > KEPT_REPLAYS) {
        store.Remove(REPLAY_KEY, games->front());
        games->erase(games->begin());
    }
    return store.Write(REPLAY_KEY, INDEX_NAME, EncodeIndex(*games)) && bestSaved;
}

std::optional<std::vector<std::string>> PlayerDataStore::ReadIndex(std::vector<std::string>& notes) const {
    std::vector<std::uint8_t> buffer(INDEX_READ_BYTES);
    const SettingsStore::ReadResult read = store.Read(REPLAY_KEY, INDEX_NAME, buffer);
    if (read.status == SettingsStore::ReadStatus::MISSING) return std::vector<std::string>();
    if (read.status == SettingsStore::ReadStatus::OK) {
        const std::string_view text(reinterpret_cast<const char*>(buffer.data()), read.size);
        if (std::optional<std::vector<std::string>> names = DecodeIndex(text)) return names;
    }
    const bool opened = read.status != SettingsStore::ReadStatus::FAILED;
    if (KeepAside(REPLAY_KEY, INDEX_NAME, opened, notes)) return std::vector<std::string>();
    return std::nullopt;
}

std::string PlayerDataStore::NewReplayName() const {
    // Games ending in the same millisecond (in tests) get the next number: "-00", "-01", ...
    // Any file or link already under a name keeps it.
    const std::string base = ReplayNameNow();
    for (int number = 0; number < 100; ++number) {
        const std::string name = base + (number < 10 ? "-0" : "-") + std::to_string(number) + ".tmxreplay";
        std::error_code error;
        if (std::filesystem::symlink_status(store.ValuePath(REPLAY_KEY, name), error).type() ==
            std::filesystem::file_type::not_found) {
            return name;
        }
    }
    return {};
}

std::filesystem::path PlayerDataStore::ReplayFolder() const { return store.KeyFolder(REPLAY_KEY); }

std::filesystem::path PlayerDataStore::BestReplayPath(int gameSpeed) const {
    return store.ValuePath(REPLAY_KEY, SpeedName(BEST_REPLAY_NAME, gameSpeed, REPLAY_EXTENSION));
}

}  // namespace tamrix
