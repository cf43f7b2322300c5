// Where the player's records and saved games live: <data home>/Norvanta/Tamrix/records and the
// replays in <data home>/Norvanta/Tamrix/replays, each written atomically. Games at a slower game
// speed keep records and a best win of their own: "records-80" and "replays/best-80.tmxreplay". Copies of the game
// sharing the folder change it one at a time, under the lock file .lock beside the records.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameLevel.h"
#include "platform/settings/SettingsStore.h"
#include "replay/PlayerRecords.h"
#include "replay/ReplayFile.h"

namespace tamrix {

// Saved games kept besides the best wins'.
constexpr std::size_t KEPT_REPLAYS = 20;

// The records as a session starts with them.
struct LoadedRecords {
    PlayerRecords records;
    // Lines for the player, each beginning "tamrix:": a records file that could not be read was
    // kept aside, or is left where it is and no records are saved over it.
    std::vector<std::string> notes;
};

// What saving a finished game did.
struct SavedGame {
    PlayerRecords records;  // the stored records merged with the game's: the best of both
    std::vector<std::string> notes;  // lines for the player, as above, or that nothing was saved
};

class PlayerDataStore {
public:
    explicit PlayerDataStore(SettingsStore store);

    // The stored records of games at gameSpeed; none when there are none yet. Removes what killed
    // writes left behind. A damaged file is renamed "records.unreadable-<UTC time>"; a newer
    // version's is kept as it is and records are not saved over it.
    LoadedRecords LoadRecords(int gameSpeed = FULL_GAME_SPEED) const;
    // With the folder locked: merges the records of a game at gameSpeed into the stored ones and
    // writes them, saves the replay (when there is one) as the newest game and removes the oldest
    // games this program saved beyond the last KEPT_REPLAYS, never any other file. With best,
    // when the game's win is still the best once merged, the replay also becomes the best win's
    // replay at that speed.
    SavedGame SaveGame(const PlayerRecords& records, const Replay* replay, bool best,
                       int gameSpeed = FULL_GAME_SPEED) const;

    std::filesystem::path ReplayFolder() const;
    std::filesystem::path BestReplayPath(int gameSpeed = FULL_GAME_SPEED) const;

private:
    struct Stored {
        PlayerRecords records;
        bool replaceable = true;  // no file, a readable one, or a damaged one moved aside
    };
    // The stored records, read with the lock held; a file that cannot be read is moved aside
    // when mayMoveAside, else left where it is.
    Stored ReadStored(const std::string& name, bool mayMoveAside, std::vector<std::string>& notes) const;
    // Saves the game's replay (as bestName too, when given) and removes this program's games
    // beyond KEPT_REPLAYS.
    bool SaveReplay(const Replay& replay, const std::string& bestName, std::vector<std::string>& notes) const;
    // The games this program saved, oldest first; nullopt when the index cannot be read and
    // stays where it is.
    std::optional<std::vector<std::string>> ReadIndex(std::vector<std::string>& notes) const;
    // A name no file in the replay folder has yet; empty when there is none.
    std::string NewReplayName() const;
    // Says that a file cannot be read and moves it aside when mayMoveAside; true when it moved.
    bool KeepAside(const char* key, std::string_view name, bool mayMoveAside, std::vector<std::string>& notes) const;

    SettingsStore store;
};

}  // namespace tamrix
