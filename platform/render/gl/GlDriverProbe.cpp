// Probing the driver: each format and sample count is tried on a tiny renderbuffer, and only
// exact allocations count.
#include "platform/render/gl/GlDriverProbe.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLVersionFunctionsFactory>
#include <QSurface>

namespace tamrix {
namespace {

// Highest count tried. SampleCount in GlRenderDevice.cpp can ask for no more than this either.
constexpr std::uint32_t MAX_SAMPLE_COUNT = 16;

// The storage the GL device gives each format: colour buffers are RGBA8 whatever their format.
GLenum InternalFormat(Format format) {
    // Has to agree with DepthFormat in GlRenderDevice.cpp for the formats probed, or the answers
    // would describe storage the device does not use.
    switch (format) {
        case FORMAT_D16: return GL_DEPTH_COMPONENT16;
        case FORMAT_D24X8: return GL_DEPTH_COMPONENT24;
        case FORMAT_D24S8: return GL_DEPTH24_STENCIL8;
        case FORMAT_D32: return GL_DEPTH_COMPONENT32;
        default: return GL_RGBA8;
    }
}

void ProbeStorage(QOpenGLFunctions_3_3_Core& gl, GlDriverCaps& caps) {
    GLuint renderbuffer = 0;
    gl.glGenRenderbuffers(1, &renderbuffer);
    gl.glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    for (const Format format : {FORMAT_X8R8G8B8, FORMAT_D32, FORMAT_D24S8, FORMAT_D24X8, FORMAT_D16}) {
        // GL errors stay recorded until read. Draining them keeps a failure of the previous format
        // from being blamed on this one.
        while (gl.glGetError() != GL_NO_ERROR) {
        }
        gl.glRenderbufferStorage(GL_RENDERBUFFER, InternalFormat(format), 1, 1);
        // A format that cannot be stored at one sample is not tried with more.
        if (gl.glGetError() != GL_NO_ERROR) continue;
        if (format != FORMAT_X8R8G8B8) caps.depthFormats.insert(format);
        for (std::uint32_t count = 2; count <= MAX_SAMPLE_COUNT; ++count) {
            gl.glRenderbufferStorageMultisample(GL_RENDERBUFFER, static_cast<GLsizei>(count), InternalFormat(format),
                                                1, 1);
            GLint samples = 0;
            gl.glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &samples);
            // A driver may round a count up: asked for 3 it may allocate 4, and 3 is then left
            // out. A refused count raises an error, and reading it here also clears it for the
            // next count.
            if (gl.glGetError() == GL_NO_ERROR && samples == static_cast<GLint>(count)) {
                caps.sampleCounts[format].insert(count);
            }
        }
    }
    gl.glDeleteRenderbuffers(1, &renderbuffer);
}

}  // namespace

// Once the context is current, the paths out of here release it again, so the caller must make it
// current itself before using GL.
std::optional<GlDriverCaps> ProbeGlDriver(QOpenGLContext& context, QSurface& surface) {
    if (!context.makeCurrent(&surface)) return std::nullopt;
    auto* gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_3_Core>(&context);
    if (!gl || !gl->initializeOpenGLFunctions()) {
        context.doneCurrent();
        return std::nullopt;
    }
    GlDriverCaps caps;
    caps.renderer = reinterpret_cast<const char*>(gl->glGetString(GL_RENDERER));
    caps.swapControl = FindSwapIntervalFunction(context) != nullptr;
    GLint maxTexture = 0;
    gl->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    caps.maxTextureSize = static_cast<std::uint32_t>(maxTexture);
    ProbeStorage(*gl, caps);
    context.doneCurrent();
    return caps;
}

SwapIntervalFunction FindSwapIntervalFunction(QOpenGLContext& context) {
    // The MESA entry point is preferred because it accepts an interval of 0, which the SGI
    // extension rejects.
    for (const char* name : {"glXSwapIntervalMESA", "glXSwapIntervalSGI"}) {
        if (auto function = reinterpret_cast<SwapIntervalFunction>(context.getProcAddress(name))) return function;
    }
    return nullptr;
}

}  // namespace tamrix
