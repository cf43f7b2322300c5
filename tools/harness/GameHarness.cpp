// The headless game: building the scene, and frames as the game frame runs them.
#include "tools/harness/GameHarness.h"

#include <utility>

#include "scene/InputStateTable.h"
#include "platform/input/DirectInputKeys.h"

namespace tamrix {

// Runs the game without a window. The constructor enters the data folder, clears the key table,
// then creates and restores the scene's device objects; Frame feeds keys, updates and draws; the
// destructor releases the scene and returns to the old directory.
KeyRow KeysDown(std::initializer_list<std::uint8_t> keys) {
    KeyRow row{};
    for (const std::uint8_t key : keys) row[key] = KEY_DOWN_BIT;
    return row;
}

GameHarness::GameHarness(const std::filesystem::path& folder, LevelAudio audio, RenderDevice* renderDevice,
                         const LevelMaker& makeLevel)
    : previousDirectory(std::filesystem::current_path()), device(renderDevice ? renderDevice : &recording) {
    std::filesystem::current_path(folder);
    recording.SetRecording(false);
    InputStateTable::Instance().Clear();
    scene.CreateDeviceObjects(*device, [this, audio, &makeLevel](RenderDevice& levelDevice) {
        // The level goes to the scene through the return value; the pointer kept here is never
        // deleted by the harness.
        level = makeLevel ? makeLevel(levelDevice, audio) : new GameLevel(&levelDevice, audio);
        return level;
    });
    scene.RestoreDeviceObjects(*device, device->GetBackBufferDesc());
}

GameHarness::~GameHarness() {
    scene.DestroyDeviceObjects();
    InputStateTable::Instance().Clear();
    // The error code overload keeps a vanished directory from throwing out of the destructor.
    std::error_code error;
    std::filesystem::current_path(previousDirectory, error);
}

void GameHarness::Frame(float elapsedSeconds, const KeyRow& keys, bool render) {
    if (frameListener) frameListener(elapsedSeconds, keys);
    if (elapsedSeconds == 0.0f) return;
    // The keys must be in the table before the update that reads them.
    InputStateTable::Instance().SetRow(0, keys.data());
    scene.Update(elapsedSeconds);
    gameTime += level->GameStep();
    if (!render) return;
    scene.Render(*device);
    device->Present();
}

void GameHarness::SetFrameListener(std::function<void(float, const KeyRow&)> listener) {
    frameListener = std::move(listener);
}

void GameHarness::Run(float seconds, float elapsedSeconds, const KeyRow& keys, bool render) {
    // Frame skips a zero step without advancing gameTime, so the loop would never end. The negated
    // test also catches NaN.
    if (!(elapsedSeconds > 0.0f)) return;
    const double end = gameTime + seconds;
    while (gameTime < end) Frame(elapsedSeconds, keys, render);
}

}  // namespace tamrix
