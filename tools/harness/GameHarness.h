// A headless game for tests, benchmarks and tools: a GameLevel in the launcher's scene on the
// recording device (or a device the caller gives), with real physics and a silent or loopback
// audio output, set up, run and drawn frame by frame as the program does (key row 0, the scene's
// update, then its clear and draw with the launcher's camera, material and light).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>

#include "game/GameLevel.h"
#include "game/LauncherScene.h"
#include "platform/render/recording/RecordingRenderDevice.h"
#include "scene/SceneNode.h"
#include "replay/KeyRow.h"

namespace tamrix {

// A key row with the given DirectInput keys held down.
KeyRow KeysDown(std::initializer_list<std::uint8_t> keys);

class GameHarness {
public:
    // folder holds the Data folder; it is the working directory while the harness lives. Without
    // a device the level draws into the harness's own recording device (records switched off).
    // makeLevel makes the level in place of a plain GameLevel (a player's session, say).
    using LevelMaker = std::function<GameLevel*(RenderDevice& device, LevelAudio audio)>;
    explicit GameHarness(const std::filesystem::path& folder, LevelAudio audio = LevelAudio::LOOPBACK,
                         RenderDevice* device = nullptr, const LevelMaker& makeLevel = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // One frame: the keys go into row 0 of the key-state table, the scene updates with elapsed
    // seconds, then (when render is set) the scene clears and draws and the device presents. An
    // elapsed time of exactly 0 skips the frame, as the game frame does.
    void Frame(float elapsedSeconds, const KeyRow& keys, bool render = true);
    // The scene's shader warm-up, as the launcher makes it behind its splash.
    void WarmUp() { scene.WarmUp(*device); }
    // Runs frames with the same keys for about the given game time.
    void Run(float seconds, float elapsedSeconds, const KeyRow& keys, bool render = true);
    // Called with each frame's elapsed time and keys as Frame starts (skipped frames included),
    // so a run can be recorded; an empty listener removes it.
    void SetFrameListener(std::function<void(float elapsedSeconds, const KeyRow& keys)> listener);

    GameLevel& Level() { return *level; }
    RenderDevice& Device() { return *device; }
    RecordingRenderDevice& Recording() { return recording; }
    SceneRoot& Root() { return *scene.Root(); }
    // Game seconds run so far: the sum of the level's game steps (its clamped steps at its speed).
    double GameTime() const { return gameTime; }

private:
    std::filesystem::path previousDirectory;
    RecordingRenderDevice recording;
    RenderDevice* device;
    LauncherScene scene;
    GameLevel* level = nullptr;
    double gameTime = 0.0;
    std::function<void(float, const KeyRow&)> frameListener;
};

}  // namespace tamrix
