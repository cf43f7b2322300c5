// The recording device: state and draw bookkeeping without rasterization.
#include "platform/render/recording/RecordingRenderDevice.h"

#include <algorithm>

namespace tamrix {

// Validates and counts draws, and stores copies of the device state instead of rasterizing. A
// frame begins at construction, after a successful Present or after a successful Reset, and its
// scale is read once through TargetScale, then held until the next StartFrame. Present and Reset
// consult the simulated cooperative level before they touch the frame, so a refused call leaves
// the frame and its scale as they were.
RecordingRenderDevice::RecordingRenderDevice(const PresentParameters& presentParameters)
    : parameters(presentParameters) {}

PresentParameters RecordingRenderDevice::DefaultParameters() {
    PresentParameters p;
    p.backBufferWidth = 640;
    p.backBufferHeight = 480;
    p.backBufferFormat = FORMAT_X8R8G8B8;
    return p;
}

std::shared_ptr<Texture> RecordingRenderDevice::CreateTexture(std::uint32_t width, std::uint32_t height,
                                                              std::uint32_t levels, Format format) {
    if (failTextures || width == 0 || height == 0 || width > caps.maxTextureWidth || height > caps.maxTextureHeight) {
        return nullptr;
    }
    return std::make_shared<Texture>(width, height, levels, format);
}

std::shared_ptr<VertexBuffer> RecordingRenderDevice::CreateVertexBuffer(std::uint32_t sizeInBytes, std::uint32_t fvf) {
    if (sizeInBytes == 0 || VertexStride(fvf) == 0) return nullptr;
    return std::make_shared<VertexBuffer>(sizeInBytes, fvf);
}

std::shared_ptr<Mesh> RecordingRenderDevice::CreateMesh(std::vector<MeshVertex> vertices,
                                                        const std::vector<std::uint32_t>& indices,
                                                        const std::vector<std::uint32_t>& faceAttributes) {
    return std::make_shared<Mesh>(std::move(vertices), indices, faceAttributes);
}

float RecordingRenderDevice::TargetScale() {
    // SceneScale is read once per frame. If it is 0.5 at the first clear and 0.75 later, draws of
    // the scene pass still record 0.5 until the next frame starts.
    if (!frameStarted) {
        frameStarted = true;
        frameScale = SceneScale();
    }
    return scenePass ? frameScale : 1.0f;
}

void RecordingRenderDevice::StartFrame() {
    frameStarted = false;
    scenePass = true;
}

void RecordingRenderDevice::EndScenePass() {
    // Called for its side effect: the frame's scale gets fixed even if nothing was cleared or
    // drawn before the pass ends.
    TargetScale();
    scenePass = false;
}

Result RecordingRenderDevice::Clear(std::uint32_t flags, std::uint32_t color, float /*z*/) {
    TargetScale();
    ++clears;
    // Clears without the target flag still count, but leave the colour that ReadBackBuffer fills
    // its image with.
    if (flags & CLEAR_TARGET) clearColor = color;
    return RESULT_OK;
}

Result RecordingRenderDevice::BeginScene() {
    if (inScene) return ERR_INVALIDCALL;
    inScene = true;
    return RESULT_OK;
}

Result RecordingRenderDevice::EndScene() {
    if (!inScene) return ERR_INVALIDCALL;
    inScene = false;
    return RESULT_OK;
}

Result RecordingRenderDevice::DrawPrimitive(PrimitiveType type, VertexBuffer& buffer, std::uint32_t startVertex,
                                            std::uint32_t primitiveCount) {
    // A strip shares two vertices between neighbouring triangles: 4 triangles take 6 vertices as a
    // strip and 12 as a list. Every type other than a strip is counted as a list.
    const std::uint32_t vertexCount = type == PT_TRIANGLESTRIP ? primitiveCount + 2 : primitiveCount * 3;
    // The range must end inside the buffer. Starting at vertex 3 with 2 listed triangles and a
    // stride of 24, it ends at (3 + 6) * 24 = 216 bytes.
    const std::uint64_t end = (static_cast<std::uint64_t>(startVertex) + vertexCount) * buffer.Stride();
    if (primitiveCount == 0 || end > buffer.Size()) return ERR_INVALIDCALL;
    ++drawCount;
    if (!recording) return RESULT_OK;
    DrawRecord record;
    record.kind = DrawRecord::PRIMITIVE;
    record.state = State();
    record.primitiveType = type;
    record.startVertex = startVertex;
    record.primitiveCount = primitiveCount;
    record.fvf = buffer.Fvf();
    record.targetScale = TargetScale();
    // The whole buffer is copied, not just the drawn range, so startVertex still indexes the copy,
    // and later writes to the buffer leave the record unchanged.
    record.vertexBytes.assign(buffer.Data(), buffer.Data() + buffer.Size());
    draws.push_back(std::move(record));
    return RESULT_OK;
}

Result RecordingRenderDevice::DrawSubset(Mesh& mesh, std::uint32_t attributeId) {
    // A subset the mesh does not have is a successful no-op and is not counted.
    if (!mesh.FindSubset(attributeId)) return RESULT_OK;
    ++drawCount;
    if (!recording) return RESULT_OK;
    DrawRecord record;
    record.kind = DrawRecord::SUBSET;
    record.state = State();
    // Only the address is kept, so the mesh must outlive any use of the record's pointer.
    record.mesh = &mesh;
    record.attributeId = attributeId;
    record.targetScale = TargetScale();
    draws.push_back(std::move(record));
    return RESULT_OK;
}

Result RecordingRenderDevice::Present() {
    // A device waiting for Reset also reports ERR_DEVICELOST here; only TestCooperativeLevel tells
    // the two states apart.
    if (cooperativeLevel != RESULT_OK) return ERR_DEVICELOST;
    StartFrame();
    // A warm-up shows nothing.
    if (!WarmingUp()) ++presents;
    return RESULT_OK;
}

Result RecordingRenderDevice::TestCooperativeLevel() { return cooperativeLevel; }

Result RecordingRenderDevice::Reset(const PresentParameters& presentParameters) {
    // The scripted failure comes before the lost check and is used up even when the device is
    // lost.
    if (nextResetFailure != RESULT_OK) {
        const Result failure = nextResetFailure;
        nextResetFailure = RESULT_OK;
        return failure;
    }
    // ERR_DEVICENOTRESET passes this test, and the level returns to RESULT_OK below.
    if (cooperativeLevel == ERR_DEVICELOST) return ERR_DEVICELOST;
    ++resets;
    StartFrame();
    parameters = presentParameters;
    cooperativeLevel = RESULT_OK;
    ResetStates();
    return RESULT_OK;
}

SurfaceDesc RecordingRenderDevice::GetBackBufferDesc() const {
    return {parameters.backBufferFormat, parameters.backBufferWidth, parameters.backBufferHeight};
}

Image RecordingRenderDevice::ReadBackBuffer() {
    return Image(static_cast<int>(parameters.backBufferWidth), static_cast<int>(parameters.backBufferHeight),
                 clearColor);
}

}  // namespace tamrix
