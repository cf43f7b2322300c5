// The player's game: the game level with records, saved replays and the ghost around it. It
// records every game as it is played, keeps the records and the replay when the game ends, shows
// the best win as a ghost ball, and can first show a saved replay, frame for frame as it was
// played, before the player's own game starts.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/GameLevel.h"
#include "replay/PlayerDataStore.h"
#include "replay/PlayerPreferences.h"
#include "replay/PlayerRecords.h"
#include "replay/RecordLines.h"
#include "replay/ReplayFile.h"

namespace tamrix {

class GhostBall;
class RecordTexts;

// Real seconds the end of a shown replay stays up before the player's game starts.
constexpr float REPLAY_END_HOLD = 3.0f;
// Most recorded frames a shown replay plays in one real frame.
constexpr int REPLAY_MAX_STEPS_PER_FRAME = 32;

// The outcome the level shows now: the ball's position, the jewels collected and the time left.
RecordedOutcome CurrentOutcome(GameLevel& level);

// The winning run the game ships in its Data folder, made from that data when the game is built:
// shown by `tamrix --replay demo`, and raced as the ghost until the player has a win of their own.
// Named relative to the folder that holds Data, the working directory while the game runs.
constexpr char DEMO_REPLAY[] = "Data/Demo.tmxreplay";


struct SessionOptions {
    std::optional<PlayerDataStore> store;    // where records and replays are kept; none: nowhere
    std::shared_ptr<PlayerPreferences> preferences;  // shared with the program; none: the defaults
    // This start's game speed in place of the preferences' (a command-line choice).
    std::optional<int> gameSpeed;
    std::optional<Replay> watch;             // shown before the player's first game
    // One line for the player (a file that cannot be read, a failure to save); the default writes
    // it to stderr.
    std::function<void(std::string_view)> report;
};

class PlayerSession : public GameLevel {
public:
    PlayerSession(RenderDevice* device, LevelAudio audio, SessionOptions options);
    ~PlayerSession() override;

    void Command(std::int32_t code, const void* param) override;
    void Update(float elapsedSeconds) override;
    void Render() override;

    bool Watching() const { return watching; }
    // True once every frame of the replay being shown has been played.
    bool ReplayEnded() const { return watching && watchIndex >= options.watch->recording.frames.size(); }
    int ReplaySpeed() const { return speed; }
    bool GhostShown() const { return options.preferences->ghostShown; }
    // Shows or hides the ghost and tells the program, which keeps the choice.
    void ShowGhost(bool shown);
    // True while the ghost is drawn: shown, a best win exists, a game is being played.
    bool GhostActive() const;
    // The records of games at the speed of the game being played.
    const PlayerRecords& Records() const { return records; }
    const RecordTexts* Texts() const { return texts.get(); }
    const GhostBall* Ghost() const { return ghost.get(); }
    // Game seconds of the game being played (or of the replay being shown).
    double GameSeconds() const { return gameSeconds; }

private:
    void BeginGame(float initialStep);
    void FinishGame(const GameResult& result);
    void PlayFrame(float elapsedSeconds, const KeyRow& keys);
    void WatchFrame(float elapsedSeconds);
    void StopWatching();
    void UpdateExtras(float dt);
    // The records and the best win's path of games at speedOfGames.
    void LoadRecords(int speedOfGames);
    // The best win's path, or the demo's until there is a best win at full speed.
    void LoadBestTrack();
    void ShowClockLine();
    void CheckReplayOutcome();
    // Keeps the game time of each jewel count reached this frame and shows it against the best's.
    void TakeSplits();
    // The speed of the player's next new game, whatever a replay shown runs at.
    int PlayerGameSpeed() const;
    void Report(std::string_view line);

    SessionOptions options;
    PlayerRecords records;  // of games at recordsSpeed
    int recordsSpeed = FULL_GAME_SPEED;
    GhostTrack bestTrack;   // the best win's ball path, or the demo's
    std::optional<float> demoSeconds;  // the demo's time while bestTrack is the demo's
    GhostTrack ghostTrack;  // the path raced in this game
    Replay run;             // the game being played
    Splits runSplits{};     // game seconds at each count of SPLIT_JEWELS reached
    std::size_t splitsReached = 0;
    std::optional<BestWin> raced;  // the best win this game races, as the game began
    double gameSeconds = 0.0;
    bool finished = false;
    bool watching = false;
    std::size_t watchIndex = 0;
    float watchBudget = 0.0f;
    float endHold = 0.0f;
    float stepBeforeReplay = 0.0f;  // the game's step when the replay began
    int speed = 1;
    std::set<std::string, std::less<>> reported;  // lines said to the player
    std::uint64_t dataFingerprint = 0;  // of the Data folder, with a store to save replays in
    KeyRow playerKeys{};  // the player's keys last frame
    KeyRow levelKeys{};   // the keys the level read last frame
    std::unique_ptr<GhostBall> ghost;
    std::unique_ptr<RecordTexts> texts;
};

}  // namespace tamrix
