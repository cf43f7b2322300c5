// A scene node showing one `.x` model: fading in and out, animation between loop points,
// blinking, a scale pulse, orbit and spin about its placement, six lights of its own, a toggle
// key, a text overlay drawn by a worker thread and the model's clip overlay.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string_view>

#include "math/Matrix.h"
#include "models/ModelDescriptor.h"
#include "models/ModelHierarchy.h"
#include "overlay/ClipMotion.h"
#include "platform/render/RenderDevice.h"
#include "scene/Camera.h"
#include "scene/SceneNode.h"

namespace tamrix {

struct ModelLight {
    ModelLight();

    bool enabled = true;
    Light light;
    float yaw = 1.5707964f;
    float pitch = -0.7853982f;
    Vector3 baseDirection{1.0f, 1.0f, 1.0f};
    Vector3 spin;   // radians per second about x, y, z
    Vector3 angle;  // radians
};

// Set while a model text worker runs: one at a time in the whole program.
extern std::atomic<bool> ModelTextWorkerBusy;

class ModelNode : public SceneNode, public ClipMotion {
public:
    // descriptor may be null. cache is where the model's textures are shared.
    ModelNode(const ModelDescriptor* descriptor, std::string_view textureFolder, RenderDevice& device, Camera& camera,
              bool fullMipChain, TextureCache& cache = TextureCache::Instance());
    // Waits up to 10 s for a running text worker, then releases the hierarchy.
    ~ModelNode() override;

    std::int32_t GetKind() const override { return KIND_MODELNODE; }
    const char* GetName() const override { return name; }
    // 0 shows a stopped node; 1 lets the animation run out; 2 does the first when stopped, else
    // the second; 3 takes a TextStyle.
    void Command(std::int32_t code, const void* param) override;
    void Update(float elapsedSeconds) override;
    void Render() override;
    std::int32_t GetTag() const override { return tag; }
    // Whether what Render draws now replaces whatever was behind it (true when it draws nothing),
    // so that the order against other opaque drawing changes no pixel.
    bool DrawsOpaque() const;

    void Show();
    void Hide();

    RenderDevice& device;
    Camera& camera;
    ModelHierarchy* hierarchy = nullptr;
    std::int32_t tag = 0;
    std::int32_t framesPerSecond = 0;
    std::int32_t frameCount = 0;
    float loopStartTime = 0.0f;
    float loopEndTime = 0.0f;
    std::array<float, 4> textRect{0.0f, 0.0f, 512.0f, 512.0f};
    char name[MODEL_NAME_CAPACITY] = "";
    float animationTime = 0.0f;
    float animationLength = 0.0f;
    bool lightingEnabled = true;
    Matrix baseMatrix;
    Matrix world;
    bool smallTextTexture = false;
    ModelLight lights[MODEL_LIGHTS];

private:
    // On the frame thread, once the worker is done: the text texture from its image.
    void FinishTextWorker();
    PlayRange AnimationRange() const;
    void TurnLights(float dt);
    void BuildWorld(float dt);
};

// Direction of a light turned by yaw and pitch: (0, 0, 1) rotated, negated and normalised.
Vector3 ModelLightDirection(float yaw, float pitch);

}  // namespace tamrix
