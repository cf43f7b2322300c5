// A render device that draws nothing: it keeps every state, records each draw together with
// the state it was made under, keeps textures as images in memory, and can act out a lost
// device. Used by tests and by headless runs of the game.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/RenderDevice.h"

namespace tamrix {

struct DrawRecord {
    enum Kind { PRIMITIVE, SUBSET } kind = PRIMITIVE;
    DeviceState state;
    // PRIMITIVE: the primitive type, range and a copy of the vertices it used.
    PrimitiveType primitiveType = PT_TRIANGLELIST;
    std::uint32_t startVertex = 0;
    std::uint32_t primitiveCount = 0;
    std::uint32_t fvf = 0;
    std::vector<std::uint8_t> vertexBytes;
    // SUBSET: the mesh and the attribute id drawn.
    const Mesh* mesh = nullptr;
    std::uint32_t attributeId = 0;
    // The share of the back buffer's size per side the draw was made at: the frame's scene
    // scale before EndScenePass, 1 after it.
    float targetScale = 1.0f;
};

class RecordingRenderDevice : public RenderDevice {
public:
    explicit RecordingRenderDevice(const PresentParameters& parameters = DefaultParameters());

    static PresentParameters DefaultParameters();

    std::shared_ptr<Texture> CreateTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels,
                                           Format format) override;
    std::shared_ptr<VertexBuffer> CreateVertexBuffer(std::uint32_t sizeInBytes, std::uint32_t fvf) override;
    std::shared_ptr<Mesh> CreateMesh(std::vector<MeshVertex> vertices, const std::vector<std::uint32_t>& indices,
                                     const std::vector<std::uint32_t>& faceAttributes) override;

    Result Clear(std::uint32_t flags, std::uint32_t color, float z) override;
    Result BeginScene() override;
    Result EndScene() override;
    Result DrawPrimitive(PrimitiveType type, VertexBuffer& buffer, std::uint32_t startVertex,
                         std::uint32_t primitiveCount) override;
    Result DrawSubset(Mesh& mesh, std::uint32_t attributeId) override;
    void EndScenePass() override;

    Result Present() override;
    Result TestCooperativeLevel() override;
    Result Reset(const PresentParameters& parameters) override;
    const PresentParameters& GetPresentParameters() const override { return parameters; }
    SurfaceDesc GetBackBufferDesc() const override;
    DeviceCaps GetCaps() const override { return caps; }
    // The back buffer is the last clear colour: nothing is rasterized.
    Image ReadBackBuffer() override;

    // --- what happened ---
    const std::vector<DrawRecord>& Draws() const { return draws; }
    void ClearDraws() { draws.clear(); }
    // Keeping records can be switched off for long runs; draws are still counted.
    void SetRecording(bool record) { recording = record; }
    std::uint64_t DrawCount() const { return drawCount; }
    int PresentCount() const { return presents; }
    int ClearCount() const { return clears; }
    int ResetCount() const { return resets; }
    std::uint32_t LastClearColor() const { return clearColor; }
    bool InScene() const { return inScene; }

    // --- scripted behaviour ---
    // Present and TestCooperativeLevel report ERR_DEVICELOST until SimulateDeviceResettable.
    void SimulateDeviceLost() { cooperativeLevel = ERR_DEVICELOST; }
    // TestCooperativeLevel reports ERR_DEVICENOTRESET; the next Reset brings the device back.
    void SimulateDeviceResettable() { cooperativeLevel = ERR_DEVICENOTRESET; }
    // The next Reset fails with this code (once).
    void FailNextReset(Result code) { nextResetFailure = code; }
    // Texture creation fails while set.
    void FailTextureCreation(bool fail) { failTextures = fail; }
    DeviceCaps caps;

private:
    // The target scale of a draw or clear now; the first of a frame fixes the frame's scale.
    float TargetScale();
    void StartFrame();

    PresentParameters parameters;
    bool frameStarted = false;
    bool scenePass = true;
    float frameScale = 1.0f;
    std::vector<DrawRecord> draws;
    bool recording = true;
    std::uint64_t drawCount = 0;
    int presents = 0;
    int clears = 0;
    int resets = 0;
    std::uint32_t clearColor = 0;
    bool inScene = false;
    Result cooperativeLevel = RESULT_OK;
    Result nextResetFailure = RESULT_OK;
    bool failTextures = false;
};

}  // namespace tamrix
