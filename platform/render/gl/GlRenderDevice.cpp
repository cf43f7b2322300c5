// OpenGL 3.3 core backend of the render device.
#include "platform/render/gl/GlRenderDevice.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLVersionFunctionsFactory>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/render/ClipVolume.h"
#include "platform/render/gl/GlDriverProbe.h"

namespace tamrix {
namespace {

// The reset query answers GL_NO_ERROR, which is 0, while the context is intact.
constexpr GLenum GL_NO_ERROR_STATUS = 0;

// A factor not listed here falls back to GL_ONE.
GLenum BlendFactor(std::uint32_t blend) {
    switch (blend) {
        case BLEND_ZERO: return GL_ZERO;
        case BLEND_ONE: return GL_ONE;
        case BLEND_SRCCOLOR: return GL_SRC_COLOR;
        case BLEND_INVSRCCOLOR: return GL_ONE_MINUS_SRC_COLOR;
        case BLEND_SRCALPHA: return GL_SRC_ALPHA;
        case BLEND_INVSRCALPHA: return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

// Modes other than clamp and mirror, including unknown ones, repeat the texture.
GLint AddressMode(std::uint32_t mode) {
    switch (mode) {
        case TADDRESS_CLAMP: return GL_CLAMP_TO_EDGE;
        case TADDRESS_MIRROR: return GL_MIRRORED_REPEAT;
    }
    return GL_REPEAT;
}

// Without mip levels a mipmap filter would make the texture incomplete in GL, and it would not
// sample as its image. So hasMips overrides the mip state. Minification other than linear counts
// as nearest.
GLint MinFilter(std::uint32_t min, std::uint32_t mip, bool hasMips) {
    const bool linear = min == TEXF_LINEAR;
    if (!hasMips || mip == TEXF_NONE) return linear ? GL_LINEAR : GL_NEAREST;
    if (mip == TEXF_LINEAR) return linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
    return linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
}

// Types 2 to 16 name the sample count themselves. The non-maskable type derives it from the
// quality: 0, 1, 2 and 3 give 2, 4, 8 and 16, and higher qualities are held at 16. The result 0
// means no multisampling.
int SampleCount(const PresentParameters& p) {
    if (p.multiSampleType >= 2 && p.multiSampleType <= 16) return static_cast<int>(p.multiSampleType);
    if (p.multiSampleType == MULTISAMPLE_NONMASKABLE) return 2 << std::min<std::uint32_t>(p.multiSampleQuality, 3);
    return 0;
}

// Depth formats of the back buffer; 0 for none.
GLenum DepthFormat(const PresentParameters& p, bool& stencil) {
    // Written before any return, so the caller's flag is right even when there is no depth buffer.
    stencil = false;
    if (!p.enableAutoDepthStencil) return 0;
    switch (p.autoDepthStencilFormat) {
        case FORMAT_D16: return GL_DEPTH_COMPONENT16;
        case FORMAT_D32: return GL_DEPTH_COMPONENT32;
        case FORMAT_D24S8:
        case FORMAT_D24X4S4:
        // The three formats with stencil bits share one GL format; the caller must then attach it
        // as depth and stencil together.
        case FORMAT_D15S1: stencil = true; return GL_DEPTH24_STENCIL8;
        default: return GL_DEPTH_COMPONENT24;
    }
}

// The default interval and unknown values give 1, one vertical retrace per swap.
int SwapInterval(std::uint32_t presentationInterval) {
    switch (presentationInterval) {
        case PRESENT_INTERVAL_IMMEDIATE: return 0;
        case PRESENT_INTERVAL_TWO: return 2;
        case PRESENT_INTERVAL_THREE: return 3;
        case PRESENT_INTERVAL_FOUR: return 4;
    }
    return 1;
}

}  // namespace

// Sets up GL and the back buffer at once. The device window from the parameters wins over the
// surface argument. Failure is kept in creationResult, which TestCooperativeLevel hands to the
// caller.
GlRenderDevice::GlRenderDevice(QOpenGLContext* glContext, QWindow* surface, const PresentParameters& presentParameters)
    : context(glContext), window(presentParameters.deviceWindow ? static_cast<QWindow*>(presentParameters.deviceWindow)
                                                                : surface),
      parameters(presentParameters), link(std::make_shared<GlResourceLink>()) {
    caps.devCaps = DEVCAPS_HWTRANSFORMANDLIGHT | DEVCAPS_PUREDEVICE;
    caps.presentationIntervals = PRESENT_INTERVAL_ONE | PRESENT_INTERVAL_TWO | PRESENT_INTERVAL_THREE |
                                 PRESENT_INTERVAL_FOUR | PRESENT_INTERVAL_IMMEDIATE;
    if (!window || !InitializeGl()) {
        creationResult = ERR_NOTAVAILABLE;
        return;
    }
    // The signal comes while the old context can still be made current, which lets ReleaseGl
    // delete its objects. The handler holds this, so the destructor has to disconnect it.
    contextDestroyed = QObject::connect(context, &QOpenGLContext::aboutToBeDestroyed, [this] { ReleaseGl(); });
    creationResult = BuildBackBuffer();
    ApplySwapInterval();
}

// Brings up everything that belongs to the context except the back buffer, for the constructor and
// for Recover. The order matters: the function table needs a current context, and the shader
// program and sampler need the function table.
bool GlRenderDevice::InitializeGl() {
    if (!context || (!context->isValid() && !context->create())) return false;
    // Versions compare as pairs, major first: 4.1 passes and 3.2 does not.
    if (context->format().version() < qMakePair(3, 3) || !context->makeCurrent(window)) return false;
    gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_3_Core>(context);
    if (!gl || !gl->initializeOpenGLFunctions()) {
        gl = nullptr;
        return false;
    }
    renderer = reinterpret_cast<const char*>(gl->glGetString(GL_RENDERER));
    // Cleared first because an entry point belongs to the context it was asked from. When it stays
    // null, CheckLost notices a loss by a failing makeCurrent or a simulated reset.
    resetStatus = nullptr;
    if (context->hasExtension("GL_ARB_robustness") || context->hasExtension("GL_KHR_robustness")) {
        resetStatus = reinterpret_cast<GLenum (*)()>(context->getProcAddress("glGetGraphicsResetStatusARB"));
        if (!resetStatus) resetStatus = reinterpret_cast<GLenum (*)()>(context->getProcAddress("glGetGraphicsResetStatus"));
    }
    // Resources reach GL through the shared link, so it has to point to the new functions before
    // any are used.
    link->gl = gl;
    program.emplace(*gl);
    if (!program->Valid()) return false;
    gl->glGenSamplers(1, &sampler);
    // Cleared last, once every step has worked, so a failed recovery still counts as lost.
    lost = false;
    return true;
}

// Replaces the GL side after a loss. The back buffer is not made here; Reset builds it afterwards
// with the new parameters.
bool GlRenderDevice::Recover() {
    ReleaseGl();
    return InitializeGl();
}

GlRenderDevice::~GlRenderDevice() {
    // Disconnected first, since a context that outlives the device would otherwise call into a
    // destroyed object.
    QObject::disconnect(contextDestroyed);
    ReleaseGl();
}

// Drops everything tied to the context, deleting it where the context can still be made current.
// It may run twice in a row, as in CheckLost; the second time gl is null and no GL call is made
// for the device's own objects.
void GlRenderDevice::ReleaseGl() {
    if (gl && MakeCurrent()) {
        DestroyBackBuffer();
        if (sampler) gl->glDeleteSamplers(1, &sampler);
        if (program) program->Destroy();
    } else {
        // Nothing can be deleted any more: the names went with the context.
        link->gl = nullptr;
    }
    // Resources forget their names and stop handing them back; a new context uploads them again.
    link->ReleaseAll();
    // Cleared on both paths: DestroyBackBuffer did not run if the context could not be made
    // current, and old names would mean nothing in a new context.
    framebuffer = colorBuffer = depthBuffer = resolveFramebuffer = resolveColorBuffer = 0;
    // Forget takes no GL functions, unlike Destroy, so it also serves when the context is gone.
    sceneTarget.Forget();
    phase = FramePhase::START;
    sampler = 0;
    program.reset();
    resetStatus = nullptr;
    // From here MakeCurrent fails and CheckLost reports a loss until InitializeGl succeeds.
    gl = nullptr;
    lost = true;
}

bool GlRenderDevice::MakeCurrent() {
    if (!gl || !context || !context->isValid()) return false;
    // Skips a costly switch when nothing would change. The surface is compared too, because Reset
    // can move the device to another window.
    if (QOpenGLContext::currentContext() == context && context->surface() == window) return true;
    return context->makeCurrent(window);
}

// Returns false only with the context current, and callers rely on that instead of calling
// MakeCurrent themselves. When it finds a loss it also tears down the GL side, so GL names must
// not be used after a true result.
bool GlRenderDevice::CheckLost() {
    // A device that was never set up has no context of its own to lose.
    if (lost || !gl) return true;
    const bool current = MakeCurrent();
    // The status is asked only of a context that is current; the query means nothing otherwise. A
    // simulated reset takes the same path as a real one.
    const bool reset = simulatedReset || (current && resetStatus && resetStatus() != GL_NO_ERROR_STATUS);
    if (current && !reset) return false;
    // A lost context answers no call again. It is replaced at once (which releases the device's
    // GL side through aboutToBeDestroyed), so that no device is ever made on it.
    simulatedReset = false;
    lost = true;
    // Creating the context anew destroys the old one first, and the signal runs ReleaseGl inside
    // this call. The explicit call after it covers the case where no signal came.
    if (context) context->create();
    ReleaseGl();
    return true;
}

// Builds the framebuffers for the stored parameters and leaves the main one bound. It needs a
// current context. Sizes of 0 and an unknown format are replaced in parameters, so later code
// reads the real values.
Result GlRenderDevice::BuildBackBuffer() {
    DestroyBackBuffer();
    const qreal ratio = window->devicePixelRatio();
    if (parameters.backBufferWidth == 0) {
        // Window sizes are in logical units: a width of 800 at a ratio of 1.25 gives 1000 pixels.
        // The lower limit of 1 keeps a window without area from asking for an empty buffer.
        parameters.backBufferWidth = static_cast<std::uint32_t>(std::max(1.0, std::round(window->width() * ratio)));
    }
    if (parameters.backBufferHeight == 0) {
        parameters.backBufferHeight = static_cast<std::uint32_t>(std::max(1.0, std::round(window->height() * ratio)));
    }
    if (parameters.backBufferFormat == FORMAT_UNKNOWN) parameters.backBufferFormat = FORMAT_X8R8G8B8;
    GLint maxSamples = 0;
    gl->glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // A request above the driver's limit is lowered to it instead of failing. With 0 the
    // multisample calls below allocate ordinary single-sample storage.
    samples = std::min(SampleCount(parameters), static_cast<int>(maxSamples));
    const GLsizei w = static_cast<GLsizei>(parameters.backBufferWidth);
    const GLsizei h = static_cast<GLsizei>(parameters.backBufferHeight);
    GLint maxSize = 0;
    gl->glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    // The old back buffer is already gone at this point, so the device has none until a later
    // Reset succeeds.
    if (w > maxSize || h > maxSize) return ERR_INVALIDCALL;

    gl->glGenFramebuffers(1, &framebuffer);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl->glGenRenderbuffers(1, &colorBuffer);
    gl->glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    gl->glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    const GLenum depthFormat = DepthFormat(parameters, hasStencil);
    if (depthFormat) {
        gl->glGenRenderbuffers(1, &depthBuffer);
        gl->glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
        // Same sample count and size as the colour buffer; GL calls a framebuffer with differing
        // sample counts incomplete.
        gl->glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, depthFormat, w, h);
        gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, hasStencil ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                                      GL_RENDERBUFFER, depthBuffer);
    }
    bool complete = gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // GL can neither read pixels from a multisampled framebuffer nor scale one in a blit, so the
    // samples are first resolved into this single-sample copy.
    if (complete && samples > 0) {
        gl->glGenFramebuffers(1, &resolveFramebuffer);
        gl->glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer);
        gl->glGenRenderbuffers(1, &resolveColorBuffer);
        gl->glBindRenderbuffer(GL_RENDERBUFFER, resolveColorBuffer);
        gl->glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        gl->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColorBuffer);
        complete = gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    // Making the resolve framebuffer changed the binding; drawing goes to the main one.
    gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (!complete) {
        // Frees whatever was made before the failure, so no half-built buffer stays behind.
        DestroyBackBuffer();
        return ERR_NOTAVAILABLE;
    }
    gl->glViewport(0, 0, w, h);
    return RESULT_OK;
}

// GL ignores the name 0 when deleting, so this works on a partly built back buffer or none at all.
// It needs gl set and its context current.
void GlRenderDevice::DestroyBackBuffer() {
    const GLuint renderbuffers[3] = {colorBuffer, depthBuffer, resolveColorBuffer};
    const GLuint framebuffers[2] = {framebuffer, resolveFramebuffer};
    gl->glDeleteRenderbuffers(3, renderbuffers);
    gl->glDeleteFramebuffers(2, framebuffers);
    colorBuffer = depthBuffer = resolveColorBuffer = 0;
    framebuffer = resolveFramebuffer = 0;
    sceneTarget.Destroy(*gl);
    // The frame under way lost its target, so the next clear or draw has to choose one again.
    phase = FramePhase::START;
}

// Acts on the current drawable, so the context must already be current on the window. Reset calls
// it again because the window or interval may have changed.
void GlRenderDevice::ApplySwapInterval() {
    // GLX_MESA_swap_control / GLX_SGI_swap_control set the interval of the current drawable;
    // other platforms keep the interval of the window's surface format.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    if (const SwapIntervalFunction function = FindSwapIntervalFunction(*context)) {
        function(SwapInterval(parameters.presentationInterval));
    }
}

std::shared_ptr<Texture> GlRenderDevice::CreateTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels,
                                                       Format format) {
    // Null is the answer for an empty or oversized texture, and for a device whose GL side is
    // released.
    if (!gl || width == 0 || height == 0 || width > caps.maxTextureWidth || height > caps.maxTextureHeight) {
        return nullptr;
    }
    // The texture shares the link, which lets it learn that the context went away even if it
    // outlives the device.
    return std::make_shared<GlTexture>(link, width, height, levels, format);
}

std::shared_ptr<VertexBuffer> GlRenderDevice::CreateVertexBuffer(std::uint32_t sizeInBytes, std::uint32_t fvf) {
    // A layout with no stride or without an untransformed position cannot feed the vertex shader,
    // which reads a three-part position.
    if (!gl || sizeInBytes == 0 || VertexStride(fvf) == 0 || !(fvf & FVF_XYZ)) return nullptr;
    return std::make_shared<GlVertexBuffer>(link, sizeInBytes, fvf);
}

std::shared_ptr<Mesh> GlRenderDevice::CreateMesh(std::vector<MeshVertex> vertices,
                                                 const std::vector<std::uint32_t>& indices,
                                                 const std::vector<std::uint32_t>& faceAttributes) {
    if (!gl) return nullptr;
    // The vertices were taken by value and are moved on, so a caller that moves them in pays for
    // no copy.
    return std::make_shared<GlMesh>(link, std::move(vertices), indices, faceAttributes);
}

Result GlRenderDevice::Clear(std::uint32_t flags, std::uint32_t color, float z) {
    // A lost device accepts the call and does nothing. The loss reaches the caller through Present
    // and TestCooperativeLevel.
    if (CheckLost()) return RESULT_OK;
    // The first clear or draw of a frame also settles which target the frame uses, so this comes
    // before any other GL call.
    BindDrawTarget();
    GLbitfield mask = 0;
    if (flags & CLEAR_TARGET) {
        // glClear obeys the write masks. They are opened here, as an earlier draw may have
        // switched depth writing off; ApplyState sets the depth mask again for the next draw.
        gl->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // The colour is packed as 0xAARRGGBB: 0xFF204060 clears to red 32/255, green 64/255, blue
        // 96/255 and alpha 1.
        gl->glClearColor(((color >> 16) & 0xFF) / 255.0f, ((color >> 8) & 0xFF) / 255.0f, (color & 0xFF) / 255.0f,
                         (color >> 24) / 255.0f);
        mask |= GL_COLOR_BUFFER_BIT;
    }
    if ((flags & CLEAR_ZBUFFER) && depthBuffer) {
        gl->glDepthMask(GL_TRUE);
        gl->glClearDepth(std::clamp(z, 0.0f, 1.0f));
        mask |= GL_DEPTH_BUFFER_BIT;
    }
    if ((flags & CLEAR_STENCIL) && hasStencil) {
        gl->glStencilMask(0xFF);
        gl->glClearStencil(0);
        mask |= GL_STENCIL_BUFFER_BIT;
    }
    if (mask) gl->glClear(mask);
    return RESULT_OK;
}

Result GlRenderDevice::BeginScene() {
    // Scenes do not nest: a second BeginScene is refused until EndScene.
    if (inScene) return ERR_INVALIDCALL;
    inScene = true;
    // DeleteDead needs the context current, which CheckLost ensures when it returns false. A lost
    // device still opens the scene, so the caller's EndScene stays valid.
    if (!CheckLost()) link->DeleteDead();
    return RESULT_OK;
}

Result GlRenderDevice::EndScene() {
    if (!inScene) return ERR_INVALIDCALL;
    // Closes the bracket and nothing more. The frame's phase moves on in EndScenePass or Present.
    inScene = false;
    return RESULT_OK;
}

// Loads the complete state for one draw rather than tracking changes. False means the shader
// variant is not available and the caller must not draw.
bool GlRenderDevice::ApplyState(bool hasNormal, bool hasDiffuse) {
    const DeviceState& current = State();
    const auto& rs = current.renderStates;
    // Must precede the depth decision below, because it may change phase and scaledFrame.
    BindDrawTarget();
    // After a scaled scene the back buffer's depth was never cleared: the scene's depth is in
    // the smaller target.
    const bool depthUsable = phase != FramePhase::OVERLAY || !scaledFrame;
    if (rs[RS_ZENABLE] != ZB_FALSE && depthBuffer && depthUsable) {
        gl->glEnable(GL_DEPTH_TEST);
        gl->glDepthFunc(GL_LEQUAL);
    } else {
        // With the test disabled GL writes no depth either, whatever the depth mask says.
        gl->glDisable(GL_DEPTH_TEST);
    }
    gl->glDepthMask(rs[RS_ZWRITEENABLE] ? GL_TRUE : GL_FALSE);
    // GL's front faces are counter-clockwise as seen on screen, the same sense Direct3D names.
    if (rs[RS_CULLMODE] == CULL_CW || rs[RS_CULLMODE] == CULL_CCW) {
        gl->glEnable(GL_CULL_FACE);
        gl->glFrontFace(GL_CCW);
        // Culling the counter-clockwise faces means culling GL's front faces, given the winding
        // set above; for the other mode the back faces go.
        gl->glCullFace(rs[RS_CULLMODE] == CULL_CCW ? GL_FRONT : GL_BACK);
    } else {
        gl->glDisable(GL_CULL_FACE);
    }
    if (rs[RS_DITHERENABLE]) {
        gl->glEnable(GL_DITHER);
    } else {
        gl->glDisable(GL_DITHER);
    }

    GlTexture* texture = dynamic_cast<GlTexture*>(current.textures[0].get());
    // A texture of another device has names from another context. It is treated as absent, and the
    // shader then uses white.
    if (texture && !texture->BelongsTo(*link)) texture = nullptr;
    // Unit 0 is selected before Prepare because the program's sampler reads that unit.
    gl->glActiveTexture(GL_TEXTURE0);
    if (texture) {
        texture->Prepare(*gl);
        const auto& s = current.samplerStates[0];
        // A bound sampler object overrides the texture's own parameters. One object therefore
        // serves all textures and is reloaded for each textured draw.
        gl->glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER,
                                MinFilter(s[SAMP_MINFILTER], s[SAMP_MIPFILTER], texture->HasMips()));
        gl->glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, s[SAMP_MAGFILTER] == TEXF_LINEAR ? GL_LINEAR : GL_NEAREST);
        gl->glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, AddressMode(s[SAMP_ADDRESSU]));
        gl->glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, AddressMode(s[SAMP_ADDRESSV]));
        gl->glSamplerParameteri(sampler, GL_TEXTURE_WRAP_R, AddressMode(s[SAMP_ADDRESSW]));
        gl->glBindSampler(0, sampler);
    }
    // Blending by source alpha changes nothing where that alpha is 1 everywhere, and skipping it
    // spares the software rasterizer reading and mixing every covered pixel.
    const bool alphaBlend = rs[RS_SRCBLEND] == BLEND_SRCALPHA && rs[RS_DESTBLEND] == BLEND_INVSRCALPHA;
    // With source alpha 1 the equation is source * 1 + target * 0, the source itself. No texture
    // counts as opaque because the shader then reads alpha 1. Other factor pairs are blended as
    // asked.
    if (rs[RS_ALPHABLENDENABLE] &&
        !(alphaBlend && FixedFunctionProgram::FragmentAlphaIsOne(current, hasDiffuse, !texture || texture->Opaque()))) {
        gl->glEnable(GL_BLEND);
        gl->glBlendEquation(GL_FUNC_ADD);
        gl->glBlendFunc(BlendFactor(rs[RS_SRCBLEND]), BlendFactor(rs[RS_DESTBLEND]));
    } else {
        gl->glDisable(GL_BLEND);
    }
    return program->Apply(current, hasNormal, hasDiffuse, texture != nullptr);
}

Result GlRenderDevice::DrawPrimitive(PrimitiveType type, VertexBuffer& buffer, std::uint32_t startVertex,
                                     std::uint32_t primitiveCount) {
    // A strip adds one triangle per vertex after the first two: 4 triangles take 6 vertices as a
    // strip and 12 as a list.
    const std::uint32_t vertexCount = type == PT_TRIANGLESTRIP ? primitiveCount + 2 : primitiveCount * 3;
    // Worked out in 64 bits so that a large start vertex cannot wrap round and pass the size
    // check. Starting at 4, two listed triangles of 24-byte vertices end at (4 + 6) * 24 = 240
    // bytes.
    const std::uint64_t end = (static_cast<std::uint64_t>(startVertex) + vertexCount) * buffer.Stride();
    auto* glBuffer = dynamic_cast<GlVertexBuffer*>(&buffer);
    // Arguments are checked before the loss test, so a wrong call is reported on a lost device
    // too.
    if (primitiveCount == 0 || end > buffer.Size() || !glBuffer || !glBuffer->BelongsTo(*link) ||
        (type != PT_TRIANGLELIST && type != PT_TRIANGLESTRIP)) {
        return ERR_INVALIDCALL;
    }
    if (CheckLost()) return RESULT_OK;
    if (!ApplyState((buffer.Fvf() & FVF_NORMAL) != 0, (buffer.Fvf() & FVF_DIFFUSE) != 0)) return ERR_NOTAVAILABLE;
    glBuffer->Prepare(*gl);
    gl->glDrawArrays(type == PT_TRIANGLESTRIP ? GL_TRIANGLE_STRIP : GL_TRIANGLES, static_cast<GLint>(startVertex),
                     static_cast<GLsizei>(vertexCount));
    return RESULT_OK;
}

Result GlRenderDevice::DrawSubset(Mesh& mesh, std::uint32_t attributeId) {
    auto* glMesh = dynamic_cast<GlMesh*>(&mesh);
    if (!glMesh || !glMesh->BelongsTo(*link)) return ERR_INVALIDCALL;
    const AttributeRange* range = mesh.FindSubset(attributeId);
    // A subset the mesh does not have is no error; there is just nothing to draw.
    if (!range || CheckLost()) return RESULT_OK;
    // A subset wholly outside the view would only cost the rasterizer its vertices and set-up;
    // a warm-up draws it all the same, for the shaders it needs once in view.
    const DeviceState& current = State();
    if (!WarmingUp() &&
        BoxOutsideClipVolume(mesh.SubsetBounds(*range), current.world * current.view * current.projection)) {
        return RESULT_OK;
    }
    // The mesh is drawn as having normals, while vertex colours depend on the mesh.
    if (!ApplyState(true, mesh.HasVertexColors())) return ERR_NOTAVAILABLE;
    glMesh->Prepare(*gl);
    // The last argument is a byte offset into the index buffer: three indices of 4 bytes per face,
    // so a subset starting at face 10 begins at byte 120.
    gl->glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range->faceCount * 3), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::uintptr_t>(range->faceStart) * 3 * 4));
    return RESULT_OK;
}

// Binds the framebuffer and viewport for the current phase. The first call of a frame also chooses
// between full size and a scaled scene, and that choice holds until the phase returns to START, so
// a frame does not change size halfway.
void GlRenderDevice::BindDrawTarget() {
    const int w = static_cast<int>(parameters.backBufferWidth);
    const int h = static_cast<int>(parameters.backBufferHeight);
    if (phase == FramePhase::START) {
        phase = FramePhase::FULL_SCENE;
        scaledFrame = false;
        const float scale = SceneScale();
        windowFrame = false;
        // Scaling applies to frames without multisampling; a multisampled one keeps its full size.
        if (scale < 1.0f && samples == 0) {
            // A width of 1920 at a scale of 0.75 gives 1440. The minimum of 1 keeps tiny back
            // buffers from rounding to nothing.
            const int sceneWidth = std::max(1, static_cast<int>(std::lround(w * scale)));
            const int sceneHeight = std::max(1, static_cast<int>(std::lround(h * scale)));
            bool stencil = false;
            // The smaller target gets the back buffer's depth format, or none if that has none, so
            // depth testing works alike in both.
            const GLenum depthFormat = depthBuffer ? DepthFormat(parameters, stencil) : 0;
            // If the target cannot be made, phase is still FULL_SCENE and the frame is drawn at
            // full size.
            if (sceneTarget.Prepare(*gl, sceneWidth, sceneHeight, depthFormat, stencil)) {
                phase = FramePhase::SCALED_SCENE;
                scaledFrame = true;
                // The scaled scene leaves nothing of the back buffer to keep: when the window
                // shows it pixel for pixel, the scene is scaled straight into the window and the
                // HUD drawn there, which saves copying the whole back buffer into the window.
                windowFrame = !WarmingUp() && window->isExposed() && WindowPixelSize() == std::pair{w, h};
            }
        } else if (sceneTarget.Framebuffer()) {
            // Back at full size: the smaller target's memory is given back.
            sceneTarget.Destroy(*gl);
        }
    }
    if (phase == FramePhase::SCALED_SCENE) {
        gl->glBindFramebuffer(GL_FRAMEBUFFER, sceneTarget.Framebuffer());
        gl->glViewport(0, 0, sceneTarget.Width(), sceneTarget.Height());
    } else {
        gl->glBindFramebuffer(GL_FRAMEBUFFER, FrameFramebuffer());
        // Set on each call, since the viewport of a scaled scene would otherwise remain for the
        // overlay.
        gl->glViewport(0, 0, w, h);
    }
}

// Where the full-size image of this frame is put together: the window itself or the back buffer.
// The window's framebuffer is asked of the context, as Qt need not use name 0 for it.
GLuint GlRenderDevice::FrameFramebuffer() const {
    return windowFrame ? context->defaultFramebufferObject() : framebuffer;
}

std::pair<int, int> GlRenderDevice::WindowPixelSize() const {
    const qreal ratio = window->devicePixelRatio();
    // Rounds the way BuildBackBuffer does, so a back buffer sized from the window compares equal
    // in BindDrawTarget.
    return {static_cast<int>(std::round(window->width() * ratio)), static_cast<int>(std::round(window->height() * ratio))};
}

// Ends the scene part of the frame. A full-size scene is already where it belongs; a scaled one is
// enlarged into the frame's framebuffer. Calling it again does no second copy, because the phase
// is then OVERLAY.
void GlRenderDevice::FinishScene() {
    if (phase == FramePhase::SCALED_SCENE) {
        // The scaled image covers the whole back buffer, so the back buffer is never cleared.
        sceneTarget.CopyUp(*gl, FrameFramebuffer(), static_cast<int>(parameters.backBufferWidth),
                           static_cast<int>(parameters.backBufferHeight));
    }
    phase = FramePhase::OVERLAY;
}

void GlRenderDevice::EndScenePass() {
    if (CheckLost()) return;
    // If nothing was drawn yet, the frame's target is still undecided, and windowFrame and
    // scaledFrame would hold last frame's values.
    if (phase == FramePhase::START) BindDrawTarget();
    FinishScene();
}

// Gives a single-sample framebuffer with the back buffer's image. With multisampling it changes
// both framebuffer bindings, so callers bind what they need afterwards.
GLuint GlRenderDevice::ResolvedFramebuffer() {
    if (samples == 0) return framebuffer;
    const GLint w = static_cast<GLint>(parameters.backBufferWidth);
    const GLint h = static_cast<GLint>(parameters.backBufferHeight);
    gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer);
    gl->glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return resolveFramebuffer;
}

// Fits the back buffer into the window with its proportions kept. For 1280 x 720 in a 1920 x 1200
// window the scale is min(1.5, 1.67) = 1.5, which gives 1920 x 1080 with y = 60 and bars of 60
// rows above and below.
void GlRenderDevice::DrawIntoWindow() {
    // Comes before the window is bound, since resolving binds a draw framebuffer of its own.
    const GLuint source = ResolvedFramebuffer();
    const auto [windowWidth, windowHeight] = WindowPixelSize();
    const double scale = std::min(static_cast<double>(windowWidth) / parameters.backBufferWidth,
                                  static_cast<double>(windowHeight) / parameters.backBufferHeight);
    const int w = static_cast<int>(std::round(parameters.backBufferWidth * scale));
    const int h = static_cast<int>(std::round(parameters.backBufferHeight * scale));
    // An odd remainder goes to the right and the top: with 5 spare columns x is 2 and the right
    // bar is 3 wide.
    const int x = (windowWidth - w) / 2;
    const int y = (windowHeight - h) / 2;
    gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, context->defaultFramebufferObject());
    // Black bars where the scaled image leaves part of the window uncovered. Only the bars
    // are cleared: the image covers the rest, and a whole-screen clear costs the software
    // rasterizer a pass over every pixel of a full-screen window each frame.
    if (w != windowWidth || h != windowHeight) {
        gl->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        gl->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        gl->glEnable(GL_SCISSOR_TEST);
        // Left, right, bottom and top of the image, as x, y, width, height from GL's origin.
        const int bars[4][4] = {{0, 0, x, windowHeight},
                                {x + w, 0, windowWidth - x - w, windowHeight},
                                {0, 0, windowWidth, y},
                                {0, y + h, windowWidth, windowHeight - y - h}};
        for (const auto& bar : bars) {
            // Where the image touches the window's edge the bar has no area and is skipped.
            if (bar[2] <= 0 || bar[3] <= 0) continue;
            gl->glScissor(bar[0], bar[1], bar[2], bar[3]);
            gl->glClear(GL_COLOR_BUFFER_BIT);
        }
        // Blits obey the scissor too; left on, it would cut the image down to the last bar.
        gl->glDisable(GL_SCISSOR_TEST);
    }
    gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    const bool sameSize = w == static_cast<int>(parameters.backBufferWidth) &&
                          h == static_cast<int>(parameters.backBufferHeight);
    // Linear filtering is used only when the size changes; at equal size each pixel is copied
    // exactly.
    gl->glBlitFramebuffer(0, 0, static_cast<GLint>(parameters.backBufferWidth),
                          static_cast<GLint>(parameters.backBufferHeight), x, y, x + w, y + h, GL_COLOR_BUFFER_BIT,
                          sameSize ? GL_NEAREST : GL_LINEAR);
}

// Ends the frame and shows it if the window is exposed. The loss test comes first because the
// steps after it need the current context.
Result GlRenderDevice::Present() {
    if (CheckLost()) return ERR_DEVICELOST;
    FinishScene();
    // The next clear or draw chooses its target afresh. windowFrame keeps its value until then and
    // is still read below.
    phase = FramePhase::START;
    if (WarmingUp()) {
        // The copy into the window is made (its shader compiled, the frame drawn so far
        // rasterized) but not shown: without the swap the window keeps what it showed.
        DrawIntoWindow();
        // Waits until the queued work is done, so the cost falls in the warm-up and not in a later
        // frame.
        gl->glFinish();
        gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    } else if (window->isExposed()) {
        // A frame composed in the window needs no copy, only the swap.
        if (!windowFrame) DrawIntoWindow();
        context->swapBuffers(window);
        // Counts frames that were swapped; warm-up frames and those of a hidden window are left
        // out.
        ++link->frame;
        gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    // Asked again so that a reset during this frame is reported now rather than one frame later.
    return CheckLost() ? ERR_DEVICELOST : RESULT_OK;
}

Result GlRenderDevice::TestCooperativeLevel() {
    // A device that failed to build keeps giving that reason, ahead of any question of loss.
    if (creationResult != RESULT_OK) return creationResult;
    if (!CheckLost()) return RESULT_OK;
    // A new context can be made while the context object and a window to draw into exist.
    return context && window->handle() ? ERR_DEVICENOTRESET : ERR_DEVICELOST;
}

Result GlRenderDevice::Reset(const PresentParameters& presentParameters) {
    // With no GL side there is nothing to reset after a failed creation. If only the back buffer
    // failed, gl is still set and other parameters may succeed.
    if (creationResult != RESULT_OK && !gl) return creationResult;
    // Set before the loss test, which makes the context current on this window. Without a window
    // in the parameters the present one is kept.
    if (presentParameters.deviceWindow) window = static_cast<QWindow*>(presentParameters.deviceWindow);
    // A lost device first gets its GL side back. If that fails the caller can try Reset again
    // later.
    if (CheckLost() && !Recover()) return ERR_DEVICELOST;
    parameters = presentParameters;
    // A scene open when the reset came is abandoned, so the next BeginScene is accepted.
    inScene = false;
    if (!MakeCurrent()) return ERR_DEVICELOST;
    const Result built = BuildBackBuffer();
    // Also records success, which lets a device whose first back buffer failed become usable.
    creationResult = built;
    if (Failed(built)) return built;
    ApplySwapInterval();
    // Done last, so a failed reset leaves the device states as they were.
    ResetStates();
    return RESULT_OK;
}

SurfaceDesc GlRenderDevice::GetBackBufferDesc() const {
    // BuildBackBuffer has replaced a size of 0 and an unknown format here, so the caller sees the
    // buffer's real description.
    return {parameters.backBufferFormat, parameters.backBufferWidth, parameters.backBufferHeight};
}

// Copies the frame drawn so far into an image with its top row first, or returns an empty image
// when the device is lost or has no back buffer.
Image GlRenderDevice::ReadBackBuffer() {
    if (CheckLost() || !framebuffer) return {};
    // A scaled scene is not in the full-size framebuffer yet. Reading therefore ends the scene,
    // and later draws of this frame count as overlay.
    if (phase == FramePhase::SCALED_SCENE) FinishScene();
    const int w = static_cast<int>(parameters.backBufferWidth);
    const int h = static_cast<int>(parameters.backBufferHeight);
    Image image(w, h);
    gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, windowFrame ? FrameFramebuffer() : ResolvedFramebuffer());
    // Pixels take 4 bytes, so rows end on this alignment and GL adds no padding between them.
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl->glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, image.pixels.data());
    // Puts drawing back on the frame's framebuffer, since the read and a possible resolve changed
    // the bindings.
    gl->glBindFramebuffer(GL_FRAMEBUFFER, FrameFramebuffer());
    // GL rows run bottom-up.
    for (int y = 0; y < h / 2; ++y) {
        // Swaps row y with row h - 1 - y. With 5 rows, 0 changes with 4 and 1 with 3, while the
        // middle row stays.
        std::swap_ranges(image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * w,
                         image.pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * w,
                         image.pixels.begin() + static_cast<std::ptrdiff_t>(h - 1 - y) * w);
    }
    // The storage is RGBA8 for every format, so a format without alpha may still hold other values
    // there; they are set to full.
    if (parameters.backBufferFormat != FORMAT_A8R8G8B8) {
        for (std::uint32_t& pixel : image.pixels) pixel |= 0xFF000000u;
    }
    return image;
}

}  // namespace tamrix
