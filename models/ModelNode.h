// A scene node showing one `.x` model: fading in and out, animation between loop points,
// blinking, a scale pulse, orbit and spin about its placement, six lights of its own, a toggle
// key, a text overlay drawn by a worker thread and the model's clip overlay.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "math/Matrix.h"
#include "models/ModelDescriptor.h"
#include "models/ModelHierarchy.h"
#include "overlay/TextStyle.h"
#include "platform/image/Image.h"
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

// At most one model text worker runs at a time in the whole program.
extern bool ModelTextWorkerBusy;

class ModelNode : public SceneNode {
public:
    // descriptor may be null; lock may be null. cache is where the model's textures are shared.
    ModelNode(const ModelDescriptor* descriptor, std::mutex* lock, std::string_view textureFolder,
              RenderDevice& device, Camera& camera, bool fullMipChain,
              TextureCache& cache = TextureCache::Instance());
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

    void Show();
    void Hide();
    void SetTextStyle(const TextStyle* style);

    RenderDevice& device;
    Camera& camera;
    std::mutex* lock = nullptr;
    ModelHierarchy* hierarchy = nullptr;
    std::int32_t tag = 0;
    std::uint8_t toggleKey = 0;
    std::int32_t toggleRow = 0;
    std::int32_t framesPerSecond = 0;
    std::int32_t frameCount = 0;
    bool loopEnabled = false;
    float loopStartTime = 0.0f;
    float loopEndTime = 0.0f;
    std::array<float, 4> textRect{0.0f, 0.0f, 512.0f, 512.0f};
    bool stopped = true;
    char savedText[TEXT_CAPACITY] = "Velk Velk";
    char name[MODEL_NAME_CAPACITY] = "";
    bool keyDown = false;
    bool keyHandled = false;
    float animationTime = 0.0f;
    float animationLength = 0.0f;
    bool loopReleased = false;
    bool fadeInEnabled = false;
    bool fadeOutEnabled = false;
    bool fadingIn = false;
    bool fadingOut = false;
    bool textFadingIn = false;
    bool textFadingOut = false;
    float zoomAmplitude = 0.0f;
    float zoomSpeed = 0.0f;
    bool zoomFalling = false;
    float pulseDownSpeed = 1.0f;
    float pulseUpSpeed = 1.0f;
    bool pulseSmooth = true;
    bool pulseEnabled = false;
    bool pulseFalling = false;
    float pulse = 0.0f;
    bool lightingEnabled = true;
    float spinSpeed[3] = {};
    float orbitSpeed[3] = {};
    float orbitRadius = 0.0f;
    std::uint8_t spinDirection[3] = {};
    std::uint8_t orbitDirection[3] = {};
    Matrix baseMatrix;
    Matrix world;
    float spinAngle[3] = {};
    float orbitPhase[3] = {};
    bool rasterizing = false;
    bool textDirty = false;
    TextStyle textStyle;
    bool textOnlyInLoop = false;
    bool smallTextTexture = false;
    ModelLight lights[MODEL_LIGHTS];

private:
    // What the text worker hands back; shared so that a worker outliving its node is harmless.
    struct TextJob {
        std::atomic<bool> done{false};
        std::optional<Image> image;
    };

    void StartTextWorker();
    // On the frame thread, once the worker is done: the text texture from its image.
    void FinishTextWorker();
    void TurnLights(float dt);
    void BuildWorld(float dt);

    std::shared_ptr<TextJob> textJob;
    std::thread textWorker;
};

// Direction of a light turned by yaw and pitch: (0, 0, 1) rotated, negated and normalised.
Vector3 ModelLightDirection(float yaw, float pitch);

}  // namespace tamrix
