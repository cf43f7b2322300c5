// Cost of loading the generated level, and of one game frame on it: GameLevel::Update with all
// 200 jewels active, and GameLevel::Render on the recording device with its draws and state changes.
#include <benchmark/benchmark.h>

#include "game/GameLevel.h"
#include "game/Hud.h"
#include "game/World.h"
#include "tools/harness/GameHarness.h"

namespace tamrix {
namespace {

constexpr float FRAME = 1.0f / 60.0f;

// The level after the ball has landed on the start platform and the models have faded in.
GameHarness& SettledGame() {
    static GameHarness game(TAMRIX_BUILD_DIR);
    static const bool settled = (game.Run(2.0f, FRAME, KeyRow{}), true);
    (void)settled;
    return game;
}

// The level built and started from its files, as the launcher does when a device is made.
void BM_LevelLoad(benchmark::State& state) {
    for (auto _ : state) {
        GameHarness game(TAMRIX_BUILD_DIR, LevelAudio::SILENT);
        benchmark::DoNotOptimize(game.Level().GetWorld());
    }
}
BENCHMARK(BM_LevelLoad)->Unit(benchmark::kMillisecond);

void BM_LevelUpdate(benchmark::State& state) {
    GameHarness& game = SettledGame();
    World& world = *game.Level().GetWorld();
    Hud& hud = *game.Level().GetHud();
    for (auto _ : state) {
        // Keeps the game running: a timed-out game would play its game-over clip instead.
        hud.timeLeft = HUD_START_TIME;
        game.Level().Update(FRAME);
    }
    state.counters["jewels_active"] = static_cast<double>(world.jewelCount - world.collectedCount);
    state.counters["ended"] = hud.ended ? 1.0 : 0.0;
}
BENCHMARK(BM_LevelUpdate);

void BM_LevelRender(benchmark::State& state) {
    GameHarness& game = SettledGame();
    RecordingRenderDevice& device = game.Recording();
    const std::uint64_t draws = device.DrawCount();
    const std::uint64_t changes = device.StateChangeCount();
    for (auto _ : state) game.Level().Render();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["draws_per_frame"] = static_cast<double>(device.DrawCount() - draws) / frames;
    state.counters["state_changes_per_frame"] = static_cast<double>(device.StateChangeCount() - changes) / frames;
}
BENCHMARK(BM_LevelRender);

}  // namespace
}  // namespace tamrix
