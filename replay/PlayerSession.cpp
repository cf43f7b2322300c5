// The player's session: recording games, keeping records and replays, the ghost, and showing a
// saved replay.
#include "replay/PlayerSession.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "game/Ball.h"
#include "game/GhostBall.h"
#include "game/Hud.h"
#include "game/World.h"
#include "platform/input/DirectInputKeys.h"
#include "platform/text/GameText.h"
#include "replay/DataFingerprint.h"
#include "replay/RecordTexts.h"
#include "scene/InputStateTable.h"

namespace tamrix {
namespace {

// The recording format's limits are the game's.
static_assert(RECORDING_MAX_STEP == LEVEL_MAX_STEP);
static_assert(RECORDING_GAME_SECONDS == HUD_START_TIME);
static_assert(RECORDING_MAX_ELAPSED >= LEVEL_MAX_STEP);


bool Down(const KeyRow& keys, std::uint8_t key) { return (keys[key] & KEY_DOWN_BIT) != 0; }
bool Pressed(const KeyRow& keys, const KeyRow& before, std::uint8_t key) {
    return Down(keys, key) && !Down(before, key);
}

// Seconds with two decimals in the player's language: "12.50", "12,50".
std::string Hundredths(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(seconds));
    std::string number = text;
    if (const std::size_t point = number.find('.'); point != std::string::npos) {
        number.replace(point, 1, DecimalSeparator());
    }
    return number;
}

}  // namespace

RecordedOutcome CurrentOutcome(GameLevel& level) {
    RecordedOutcome outcome;
    if (level.GetBall()) outcome.ballPosition = level.GetBall()->Position();
    if (level.GetHud()) {
        outcome.jewelCount = level.GetHud()->jewelCount;
        outcome.timeLeft = level.GetHud()->timeLeft;
    }
    return outcome;
}

PlayerSession::PlayerSession(RenderDevice* renderDevice, LevelAudio audioOutput, SessionOptions sessionOptions)
    : GameLevel(renderDevice, audioOutput), options(std::move(sessionOptions)) {
    if (!options.report) {
        options.report = [](std::string_view line) {
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        };
    }
    if (renderDevice) {
        ghost = std::make_unique<GhostBall>(*renderDevice, Camera());
        texts = std::make_unique<RecordTexts>(*renderDevice);
    }
    if (!options.preferences) options.preferences = std::make_shared<PlayerPreferences>();
    // Hashed while the level loads, never in the frame that ends a game.
    dataFingerprint = GameDataFingerprint();
    LoadRecords(PlayerGameSpeed());
    watching = options.watch.has_value();
}

PlayerSession::~PlayerSession() = default;

void PlayerSession::LoadRecords(int speedOfGames) {
    recordsSpeed = speedOfGames;
    records = {};
    if (options.store) {
        LoadedRecords loaded = options.store->LoadRecords(speedOfGames);
        records = loaded.records;
        for (const std::string& line : loaded.notes) Report(line);
    }
    LoadBestTrack();
    ShowClockLine();
}

void PlayerSession::LoadBestTrack() {
    bestTrack.clear();
    demoSeconds.reset();
    if (records.bestWin) {
        if (!options.store) return;
        ReplayReadResult best = ReadReplay(options.store->BestReplayPath(recordsSpeed), dataFingerprint);
        if (best.replay) bestTrack = std::move(best.replay->track);
        return;
    }
    // The demo was played at full speed; slower games race only wins of their own speed.
    if (recordsSpeed != FULL_GAME_SPEED) return;
    ReplayReadResult demo = ReadReplay(DEMO_REPLAY, dataFingerprint);
    if (!demo.replay || demo.replay->gameSpeed != FULL_GAME_SPEED ||
        demo.replay->recording.outcome->jewelCount < HUD_TARGET_JEWELS) {
        return;
    }
    bestTrack = std::move(demo.replay->track);
    demoSeconds = WinSeconds(demo.replay->recording.outcome->timeLeft, HUD_START_TIME);
}

void PlayerSession::ShowClockLine() {
    if (!texts) return;
    texts->SetClockLine(demoSeconds ? DemoLine(*demoSeconds)
                                    : WithSpeedLabel(ClockLine(records), recordsSpeed));
}

int PlayerSession::PlayerGameSpeed() const {
    const int chosen = options.gameSpeed.value_or(options.preferences->gameSpeed);
    return IsGameSpeed(chosen) ? chosen : FULL_GAME_SPEED;
}

void PlayerSession::Command(std::int32_t code, const void* param) {
    if (code == COMMAND_START) GameLevel::SetGameSpeed(watching ? options.watch->gameSpeed : PlayerGameSpeed());
    GameLevel::Command(code, param);
    if (code != COMMAND_START) return;
    if (watching) {
        // The shown game starts from the time step it was recorded with; the player's game goes on
        // from the player's own.
        stepBeforeReplay = previousStep;
        previousStep = options.watch->recording.initialStep;
        watchIndex = 0;
        watchBudget = 0.0f;
        endHold = 0.0f;
        gameSeconds = 0.0;
        if (texts) texts->SetReplayTag(ReplayTag(speed, GameSpeed()));
    } else {
        BeginGame(previousStep);
    }
}

void PlayerSession::BeginGame(float initialStep) {
    // A game at another speed than the last plays for the records of its own speed.
    if (GameSpeed() != recordsSpeed) LoadRecords(GameSpeed());
    run = Replay{};
    run.gameSpeed = GameSpeed();
    run.recording.initialStep = initialStep;
    gameSeconds = 0.0;
    finished = false;
    ghostTrack = bestTrack;
    runSplits = {};
    splitsReached = 0;
    raced = records.bestWin;
    if (texts) {
        texts->SetBannerLine({});
        texts->HideSplit();
    }
}

void PlayerSession::TakeSplits() {
    const std::int32_t jewels = GetHud()->jewelCount;
    for (; splitsReached < SPLIT_JEWELS.size() && jewels >= SPLIT_JEWELS[splitsReached]; ++splitsReached) {
        runSplits[splitsReached] = static_cast<float>(gameSeconds);
        // Records kept before splits were show none until the next best.
        if (texts && raced && raced->splits) {
            texts->ShowSplit(runSplits[splitsReached] - (*raced->splits)[splitsReached]);
        }
    }
}

void PlayerSession::Update(float elapsedSeconds) {
    if (!GetHud()) {
        GameLevel::Update(elapsedSeconds);
        return;
    }
    KeyRow keys{};
    const std::uint8_t* row = InputStateTable::Instance().Row(0);
    std::copy(row, row + keys.size(), keys.begin());
    if (Pressed(keys, playerKeys, DIK_G)) ShowGhost(!GhostShown());
    if (watching) {
        for (const auto& [key, value] : {std::pair{DIK_1, 1}, std::pair{DIK_2, 2}, std::pair{DIK_4, 4}}) {
            if (!Pressed(keys, playerKeys, key)) continue;
            speed = value;
            if (texts) texts->SetReplayTag(ReplayTag(speed, GameSpeed()));
        }
        if (Pressed(keys, playerKeys, DIK_ESCAPE)) {
            StopWatching();
        } else {
            WatchFrame(elapsedSeconds);
        }
        InputStateTable::Instance().SetRow(0, keys.data());
    } else {
        // A speed the player chose takes effect at the next new game.
        GameLevel::SetGameSpeed(PlayerGameSpeed());
        PlayFrame(elapsedSeconds, keys);
    }
    playerKeys = keys;
    UpdateExtras(previousStep);
}

void PlayerSession::PlayFrame(float elapsedSeconds, const KeyRow& keys) {
    const Hud& state = *GetHud();
    const bool restart = Pressed(keys, levelKeys, DIK_R) || (Pressed(keys, levelKeys, DIK_RETURN) && state.ended);
    // A game given up with jewels taken counts as a lost one.
    if (restart && !finished && state.jewelCount >= 1) FinishGame({false, state.jewelCount, state.timeLeft, std::nullopt});
    const float stepBefore = previousStep;
    GameLevel::Update(elapsedSeconds);
    levelKeys = keys;
    // The frame that restarts is the new game's first: replayed on a new level it restarts that
    // level the same way.
    if (restart) BeginGame(stepBefore);
    if (finished) return;
    if (run.recording.frames.size() < RECORDING_MAX_FRAMES) {
        // The level steps its physics before it restarts: the step of a restart frame moved the
        // game given up, so the new game's time starts after it, level with a new level's first
        // frame (and with the ghost of a best run begun that way).
        if (!restart) gameSeconds += GameStep();
        // A longer frame steps the game as this one does.
        run.recording.frames.push_back({std::min(elapsedSeconds, RECORDING_MAX_ELAPSED), keys});
        run.track.push_back({static_cast<float>(gameSeconds), GetBall() ? GetBall()->Position() : Vector3{}});
    }
    TakeSplits();
    if (state.ended) {
        const bool won = state.jewelCount >= HUD_TARGET_JEWELS && state.timeLeft > 0.0f;
        FinishGame({won, state.jewelCount, state.timeLeft,
                    won && splitsReached == SPLIT_JEWELS.size() ? std::optional(runSplits) : std::nullopt});
    }
}

void PlayerSession::FinishGame(const GameResult& result) {
    finished = true;
    const RecordNews news = TakeResult(records, result, HUD_START_TIME);
    if (news.newBestWin) {
        bestTrack = run.track;
        demoSeconds.reset();
    }
    ShowClockLine();
    // A win against a best with splits tells how far ahead or behind it finished.
    std::optional<float> difference;
    if (result.won && raced && raced->splits) difference = WinSeconds(result.timeLeft, HUD_START_TIME) - raced->seconds;
    if (texts && GetHud()->ended) {
        texts->SetBannerLine(WithSpeedLabel(BannerLine(records, result, news, difference), recordsSpeed));
    }
    run.recording.outcome = CurrentOutcome(*this);
    if (!options.store) return;
    run.dataFingerprint = dataFingerprint;
    // A game longer than a recording can hold (at over 1000 frames per second) or with a frame
    // time the format refuses keeps its records but not its replay, which would not reach its
    // outcome or could not be read.
    const bool whole = run.recording.frames.size() < RECORDING_MAX_FRAMES && RecordingFits(run.recording);
    const SavedGame saved = options.store->SaveGame(records, whole ? &run : nullptr, news.newBestWin, recordsSpeed);
    for (const std::string& line : saved.notes) Report(line);
    // Another copy of the game sharing the folder may have stored a faster win meanwhile.
    const bool otherBest = saved.records.bestWin != records.bestWin;
    records = saved.records;
    if (otherBest) LoadBestTrack();
    ShowClockLine();
}

void PlayerSession::WatchFrame(float elapsedSeconds) {
    const std::vector<RecordedFrame>& frames = options.watch->recording.frames;
    if (watchIndex >= frames.size()) {
        endHold += elapsedSeconds;
        if (endHold >= REPLAY_END_HOLD) StopWatching();
        return;
    }
    watchBudget += elapsedSeconds * static_cast<float>(speed);
    for (int steps = 0; steps < REPLAY_MAX_STEPS_PER_FRAME && watchIndex < frames.size() &&
                        watchBudget >= frames[watchIndex].elapsedSeconds;
         ++steps) {
        const RecordedFrame& frame = frames[watchIndex++];
        watchBudget -= frame.elapsedSeconds;
        InputStateTable::Instance().SetRow(0, frame.keys.data());
        GameLevel::Update(frame.elapsedSeconds);
        levelKeys = frame.keys;
        gameSeconds += GameStep();
    }
    if (watchIndex >= frames.size()) CheckReplayOutcome();
}

void PlayerSession::CheckReplayOutcome() {
    const RecordedOutcome reached = CurrentOutcome(*this);
    const RecordedOutcome& recorded = *options.watch->recording.outcome;
    if (SameOutcome(reached, recorded)) return;
    //: One line on the terminal: %1 and %3 are jewels, %2 and %4 seconds on the game's clock ("12.50").
    Report("tamrix: " + FormatText(GameText("PlayerSession", "this replay no longer matches the game: it was saved "
                                                             "with %1 jewels and %2 s left, and ends with %3 jewels "
                                                             "and %4 s left"),
                                   {std::to_string(recorded.jewelCount), Hundredths(recorded.timeLeft),
                                    std::to_string(reached.jewelCount), Hundredths(reached.timeLeft)}));
    if (texts) texts->SetBannerLine(ReplayMismatchLine());
}

void PlayerSession::StopWatching() {
    watching = false;
    // Whatever steps the replay ended on, the player's game runs at the player's own steps and
    // speed.
    previousStep = stepBeforeReplay;
    GameLevel::SetGameSpeed(PlayerGameSpeed());
    if (texts) texts->SetReplayTag({});
    GameLevel::Command(COMMAND_START, nullptr);
    // The shown game's ending is not the player's: it goes at once instead of fading out over
    // the new game.
    if (GetHud()) GetHud()->HideEndings();
    BeginGame(previousStep);
}

void PlayerSession::ShowGhost(bool shown) {
    options.preferences->ghostShown = shown;
    if (options.preferences->ghostToggled) options.preferences->ghostToggled(shown);
}

bool PlayerSession::GhostActive() const { return GhostShown() && !watching && !ghostTrack.empty() && ghost; }

void PlayerSession::UpdateExtras(float dt) {
    if (GhostActive()) {
        ghost->Update(dt, PositionAt(ghostTrack, static_cast<float>(gameSeconds)), Camera(),
                      GetBall() ? GetBall()->Position() : Vector3{});
    }
    if (texts) texts->Update(dt);
}

void PlayerSession::Render() {
    if (GetWorld()) GetWorld()->SetBrightJewels(options.preferences->brightJewels);
    RenderScene();
    if (GhostActive()) ghost->Render();
    RenderHud();
    if (texts && GetHud()) texts->Render();
}

void PlayerSession::Report(std::string_view line) {
    // Each line once a session, however many games end.
    if (reported.emplace(line).second) options.report(line);
}

}  // namespace tamrix
