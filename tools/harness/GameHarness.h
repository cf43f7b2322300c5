// A headless game for tests, benchmarks and tools: a GameLevel under a SceneRoot on the
// recording device (or a device the caller gives), with real physics and a silent or loopback audio output, run frame by
// frame the way the game frame runs it (key row 0, root Update, then the scene's draw).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>

#include "game/GameLevel.h"
#include "platform/render/recording/RecordingRenderDevice.h"
#include "scene/SceneNode.h"

namespace tamrix {

using KeyRow = std::array<std::uint8_t, 256>;

// A key row with the given DirectInput keys held down.
KeyRow KeysDown(std::initializer_list<std::uint8_t> keys);

class GameHarness {
public:
    // folder holds the Data folder; it is the working directory while the harness lives. Without
    // a device the level draws into the harness's own recording device (records switched off).
    explicit GameHarness(const std::filesystem::path& folder, LevelAudio audio = LevelAudio::LOOPBACK,
                         RenderDevice* device = nullptr);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // One frame: the keys go into row 0 of the key-state table, the root updates with elapsed
    // seconds, then (when render is set) clear, begin, root draw, end, present. An elapsed time of
    // exactly 0 skips the frame, as the game frame does.
    void Frame(float elapsedSeconds, const KeyRow& keys, bool render = true);
    // Runs frames with the same keys for about the given game time.
    void Run(float seconds, float elapsedSeconds, const KeyRow& keys, bool render = true);
    // Called with each frame's elapsed time and keys as Frame starts (skipped frames included),
    // so a run can be recorded; an empty listener removes it.
    void SetFrameListener(std::function<void(float elapsedSeconds, const KeyRow& keys)> listener);

    GameLevel& Level() { return *level; }
    RenderDevice& Device() { return *device; }
    RecordingRenderDevice& Recording() { return recording; }
    SceneRoot& Root() { return *root; }
    // Game seconds run so far: the sum of the level's clamped steps.
    double GameTime() const { return gameTime; }

private:
    std::filesystem::path previousDirectory;
    RecordingRenderDevice recording;
    RenderDevice* device;
    SceneRoot* root = nullptr;
    GameLevel* level = nullptr;
    double gameTime = 0.0;
    std::function<void(float, const KeyRow&)> frameListener;
};

}  // namespace tamrix
