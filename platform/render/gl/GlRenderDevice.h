// The render device on OpenGL 3.3 core. It draws into a framebuffer object of the back
// buffer's size, depth format and sample count, and Present scales that into the window,
// keeping its aspect ratio. A scene drawn at a scale below 1 goes into a smaller target first
// (SceneTarget) and is scaled up into the back buffer at EndScenePass (straight into the window
// when that has the back buffer's size, the HUD following it there); with multisampling the
// scene is always drawn at full size. All calls happen on the thread that owns the context.
#pragma once

#include <QMetaObject>
#include <QOpenGLContext>
#include <QPointer>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/render/RenderDevice.h"
#include "platform/render/gl/FixedFunctionProgram.h"
#include "platform/render/gl/GlResources.h"
#include "platform/render/gl/SceneTarget.h"

class QWindow;

namespace tamrix {

class GlRenderDevice : public RenderDevice {
public:
    // Creates the device on the context (which must offer OpenGL 3.3) presenting into surface,
    // a window of OpenGL surface type; parameters.deviceWindow, when set, overrides surface.
    // Back buffer sides of 0 take the window's size. Multisampling: a sample-count type (2 to
    // 16) asks for that many samples; MULTISAMPLE_NONMASKABLE with quality q asks for 2^(q+1).
    // CreationResult() tells whether it worked; a failed device answers every call with it.
    // A context that is no longer valid is made anew first.
    //
    // A lost context (destroyed, failing to be made current, or reset by the driver) makes the
    // device lost; TestCooperativeLevel then answers ERR_DEVICENOTRESET, and Reset replaces the
    // context by a new one and sets the device up on it again. Resources survive: they upload
    // their memory copies into the new context when next drawn.
    GlRenderDevice(QOpenGLContext* context, QWindow* surface, const PresentParameters& parameters);
    ~GlRenderDevice() override;

    Result CreationResult() const { return creationResult; }
    // The driver's renderer string (GL_RENDERER), the adapter's description.
    std::string RendererName() const { return renderer; }
    // Makes the next call find the context reset, as a driver reports a GPU reset: the way tests
    // take the recovery path on drivers that never reset.
    void SimulateDriverReset() { simulatedReset = true; }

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
    Image ReadBackBuffer() override;

private:
    // Sets up the GL side of the device on the context (made anew when it is not valid): the
    // functions, the shader, the sampler; false when that fails.
    bool InitializeGl();
    // Sets the device up again on the context that replaced a lost one.
    bool Recover();
    // Makes the context current on the device window; false when the context is lost.
    bool MakeCurrent();
    bool CheckLost();
    Result BuildBackBuffer();
    void DestroyBackBuffer();
    // Binds the framebuffer that holds the finished image (resolving multisampling first).
    GLuint ResolvedFramebuffer();
    // Binds the framebuffer this frame's next clear or draw goes to and sets the viewport to
    // its size; the first of a frame decides whether its scene is scaled.
    void BindDrawTarget();
    // Copies a scaled scene up into the back buffer (or the window); what follows draws at full size.
    void FinishScene();
    // The framebuffer of the frame at full size: the back buffer's, or the window's own.
    GLuint FrameFramebuffer() const;
    // The window's size in device pixels.
    std::pair<int, int> WindowPixelSize() const;
    // Loads the device state into GL for a draw; false when no shader serves the state.
    bool ApplyState(bool hasNormal, bool hasDiffuse);
    void ApplySwapInterval();
    // Copies the finished image into the window's back buffer, scaled to fit with black bars.
    void DrawIntoWindow();
    // Deletes every GL object of the device and its resources (when the context can still be
    // made current) and stops all GL use.
    void ReleaseGl();

    // Null once the context object itself is deleted: the device cannot recover then.
    QPointer<QOpenGLContext> context;
    QWindow* window;
    PresentParameters parameters;
    QOpenGLFunctions_3_3_Core* gl = nullptr;
    std::shared_ptr<GlResourceLink> link;
    std::optional<FixedFunctionProgram> program;
    QMetaObject::Connection contextDestroyed;
    GLuint sampler = 0;
    GLuint framebuffer = 0;
    GLuint colorBuffer = 0;
    GLuint depthBuffer = 0;
    GLuint resolveFramebuffer = 0;
    GLuint resolveColorBuffer = 0;
    SceneTarget sceneTarget;
    // Where the frame stands: not yet drawn to, drawing its scene scaled or at full size, or
    // drawing at full size after its scene.
    enum class FramePhase { START, SCALED_SCENE, FULL_SCENE, OVERLAY } phase = FramePhase::START;
    bool scaledFrame = false;
    // The frame is drawn in the window's own framebuffer (a scaled scene in a window of the back
    // buffer's size); Present then only swaps.
    bool windowFrame = false;
    GLenum (*resetStatus)() = nullptr;
    int samples = 0;
    bool hasStencil = false;
    bool inScene = false;
    bool lost = false;
    bool simulatedReset = false;
    Result creationResult = RESULT_OK;
    DeviceCaps caps;
    std::string renderer;
};

}  // namespace tamrix
