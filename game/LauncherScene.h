// The launcher's share of the frame's device work: it holds the scene root with the game level,
// gives every new or reset device its camera, material, light and fixed states, and clears and
// draws each frame.
#pragma once

#include <functional>

#include "platform/render/RenderDevice.h"
#include "scene/Camera.h"
#include "scene/SceneNode.h"

namespace tamrix {

class LauncherScene {
public:
    static constexpr std::uint32_t CLEAR_COLOR = 0x00000080;
    static constexpr std::uint32_t AMBIENT_COLOR = 0x44444444;
    static constexpr float FIELD_OF_VIEW = 0.31415927f;
    static constexpr float NEAR_PLANE = 0.1f;
    static constexpr float FAR_PLANE = 50000.0f;

    // Makes the game level for a device; null when it cannot be made.
    using LevelFactory = std::function<SceneNode*(RenderDevice&)>;

    LauncherScene() = default;
    ~LauncherScene();
    LauncherScene(const LauncherScene&) = delete;
    LauncherScene& operator=(const LauncherScene&) = delete;

    // After a device is created: a root when there is none, then a new level added to it and
    // started. Without a level the root stays empty.
    void CreateDeviceObjects(RenderDevice& device, const LevelFactory& makeLevel);
    // After creation and every reset: camera, transforms, material, ambient light, the
    // directional light, stage and sampler states, depth and dithering; then the tree.
    void RestoreDeviceObjects(RenderDevice& device, const SurfaceDesc& backBuffer);
    void Update(float elapsedSeconds);
    // Clears to dark blue and draws the tree; nothing is drawn when the scene cannot begin.
    void Render(RenderDevice& device);
    // Draws the scene once in the device's warm-up, unseen, so that the driver's shaders for
    // everything the level can draw are made before the first frame; the game does not move.
    void WarmUp(RenderDevice& device);
    void InvalidateDeviceObjects();
    // Releases the root and with it the whole tree.
    void DestroyDeviceObjects();

    SceneRoot* Root() const { return root; }
    const Camera& GetCamera() const { return camera; }

private:
    Camera camera;
    SceneRoot* root = nullptr;
};

}  // namespace tamrix
