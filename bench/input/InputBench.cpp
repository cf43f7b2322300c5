// The per-frame cost of reading game controllers: a poll with no pad, and with one or four SDL
// virtual pads whose sticks and buttons change every poll.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/input/GameControllerInput.h"
#include "tests/support/controller/VirtualController.h"

namespace tamrix {
namespace {

void BM_PollControllers(benchmark::State& state) {
    GameControllerInput input;
    if (!input.IsAvailable()) {
        state.SkipWithError("SDL game controllers unavailable");
        return;
    }
    std::vector<std::unique_ptr<VirtualController>> pads;
    for (int i = 0; i < state.range(0); ++i) {
        pads.push_back(std::make_unique<VirtualController>());
    }
    bool pushed = false;
    for (auto _ : state) {
        pushed = !pushed;
        for (const auto& pad : pads) {
            pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTY, pushed ? -1.0f : 0.0f);
            pad->SetButton(SDL_CONTROLLER_BUTTON_A, pushed);
        }
        benchmark::DoNotOptimize(input.Poll(true).size());
    }
}
BENCHMARK(BM_PollControllers)->Arg(0)->Arg(1)->Arg(4);

}  // namespace
}  // namespace tamrix

BENCHMARK_MAIN();
