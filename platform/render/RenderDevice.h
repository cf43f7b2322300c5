// The render device the game draws with: a Direct3D 9 shaped subset in our own names.
// State setters are plain and shared by every backend (they only record the state; a backend
// reads it when it draws); resource creation, drawing and presentation are the backend's.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "math/Matrix.h"
#include "platform/image/Image.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Texture.h"
#include "platform/render/VertexBuffer.h"

namespace tamrix {

// Every state the device keeps, with Direct3D 9's initial values.
struct DeviceState {
    DeviceState();

    Matrix world;
    Matrix view;
    Matrix projection;
    std::array<std::uint32_t, RS_COUNT> renderStates{};
    std::array<std::array<std::uint32_t, TSS_COUNT>, MAX_TEXTURE_STAGES> stageStates{};
    std::array<std::array<std::uint32_t, SAMP_COUNT>, MAX_TEXTURE_STAGES> samplerStates{};
    std::array<Light, MAX_LIGHTS> lights{};
    std::array<bool, MAX_LIGHTS> lightEnabled{};
    Material material;
    std::array<std::shared_ptr<Texture>, MAX_TEXTURE_STAGES> textures;
};

class RenderDevice {
public:
    RenderDevice() = default;
    virtual ~RenderDevice() = default;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // --- states ---
    Result SetTransform(TransformType type, const Matrix& matrix);
    Matrix GetTransform(TransformType type) const;
    Result SetRenderState(RenderStateType type, std::uint32_t value);
    std::uint32_t GetRenderState(RenderStateType type) const;
    Result SetTextureStageState(std::uint32_t stage, TextureStageStateType type, std::uint32_t value);
    std::uint32_t GetTextureStageState(std::uint32_t stage, TextureStageStateType type) const;
    Result SetSamplerState(std::uint32_t sampler, SamplerStateType type, std::uint32_t value);
    std::uint32_t GetSamplerState(std::uint32_t sampler, SamplerStateType type) const;
    Result SetLight(std::uint32_t index, const Light& light);
    Result LightEnable(std::uint32_t index, bool enable);
    Result SetMaterial(const Material& material);
    // The device holds a reference to the texture while it is set; null unbinds the stage.
    Result SetTexture(std::uint32_t stage, std::shared_ptr<Texture> texture);
    const DeviceState& State() const { return state; }
    // Number of successful state-setting calls so far (for draw-cost figures).
    std::uint64_t StateChangeCount() const { return stateChanges; }

    // --- shader warm-up ---
    // Between BeginWarmUp and EndWarmUp the scene draws, unseen, everything it can come to draw
    // (stopped models and clips too) and the device draws every subset, in or out of view, so
    // that a driver compiling its shaders on first use does so before the first frame rather
    // than during play. What is drawn meanwhile is never shown: Present then prepares the copy
    // into the window without showing it, the next frame clears the back buffer first, and
    // EndWarmUp puts back every state as BeginWarmUp found it.
    void BeginWarmUp() {
        warmUpSavedState = state;
        warmingUp = true;
    }
    void EndWarmUp() {
        if (!warmingUp) return;
        state = warmUpSavedState;
        warmUpSavedState = DeviceState();
        warmingUp = false;
    }
    bool WarmingUp() const { return warmingUp; }

    // --- scene scale ---
    // Each frame's 3D scene can be drawn at a share of the back buffer's pixels per side and
    // scaled up with filtering into the back buffer; what is drawn after EndScenePass (the HUD)
    // is drawn over it at the back buffer's own size, so text stays sharp. A frame takes the
    // scale in force at its first clear or draw. Shares are kept within 0.25 to 1; 1 draws the
    // scene as it always was. The depth buffer belongs to the scene: after a scaled scene, draws
    // after EndScenePass are not depth-tested.
    static constexpr float MIN_SCENE_SCALE = 0.25f;
    void SetSceneScale(float scale);
    float SceneScale() const { return sceneScale; }
    // Marks the end of the frame's 3D scene; a frame without it ends its scene at Present.
    virtual void EndScenePass() {}

    // --- resources (null on failure) ---
    // levels: 0 for a full mip chain, 1 for level 0 only. Sides from 1 to the caps' maximum.
    virtual std::shared_ptr<Texture> CreateTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels,
                                                   Format format) = 0;
    virtual std::shared_ptr<VertexBuffer> CreateVertexBuffer(std::uint32_t sizeInBytes, std::uint32_t fvf) = 0;
    virtual std::shared_ptr<Mesh> CreateMesh(std::vector<MeshVertex> vertices, const std::vector<std::uint32_t>& indices,
                                             const std::vector<std::uint32_t>& faceAttributes) = 0;

    // --- drawing ---
    virtual Result Clear(std::uint32_t flags, std::uint32_t color, float z) = 0;
    virtual Result BeginScene() = 0;
    virtual Result EndScene() = 0;
    // Draws primitiveCount primitives from the buffer, starting at startVertex.
    virtual Result DrawPrimitive(PrimitiveType type, VertexBuffer& buffer, std::uint32_t startVertex,
                                 std::uint32_t primitiveCount) = 0;
    // Draws the faces of one attribute id; an id without faces draws nothing.
    virtual Result DrawSubset(Mesh& mesh, std::uint32_t attributeId) = 0;

    // --- presentation and device lifetime ---
    virtual Result Present() = 0;
    // RESULT_OK, ERR_DEVICELOST (wait) or ERR_DEVICENOTRESET (call Reset now).
    virtual Result TestCooperativeLevel() = 0;
    // Rebuilds the back buffer for new parameters; resources survive, states return to their
    // initial values.
    virtual Result Reset(const PresentParameters& parameters) = 0;
    virtual const PresentParameters& GetPresentParameters() const = 0;
    virtual SurfaceDesc GetBackBufferDesc() const = 0;
    virtual DeviceCaps GetCaps() const = 0;
    // The back buffer's current contents (for tests and screenshots), read before Present: a
    // frame drawn straight into the window is gone once presented.
    virtual Image ReadBackBuffer() = 0;

protected:
    void ResetStates() { state = DeviceState(); }

private:
    DeviceState state;
    DeviceState warmUpSavedState;
    bool warmingUp = false;
    float sceneScale = 1.0f;
    std::uint64_t stateChanges = 0;
};

}  // namespace tamrix
