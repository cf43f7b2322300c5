// Where the player's records and saved games live: <data home>/Norvanta/Tamrix/records and the
// replays in <data home>/Norvanta/Tamrix/replays, each written atomically.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "platform/settings/SettingsStore.h"
#include "replay/PlayerRecords.h"
#include "replay/ReplayFile.h"

namespace tamrix {

// Saved games kept besides the best win's.
constexpr std::size_t KEPT_REPLAYS = 20;

class PlayerDataStore {
public:
    explicit PlayerDataStore(SettingsStore store);

    // The stored records; none when there are none yet. Damaged records read as none (and are
    // replaced by the next game's).
    PlayerRecords LoadRecords() const;
    bool SaveRecords(const PlayerRecords& records) const;
    // Saves a finished game as the newest replay and removes all but the last KEPT_REPLAYS; with
    // best, it also becomes the best win's replay. False when a file could not be written.
    bool SaveReplay(const Replay& replay, bool best) const;

    std::filesystem::path ReplayFolder() const;
    std::filesystem::path BestReplayPath() const;

private:
    void RemoveOldReplays() const;

    SettingsStore store;
};

}  // namespace tamrix
