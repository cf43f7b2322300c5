// OpenGL for tests: one QGuiApplication on the xcb platform (run under xvfb-run), one
// OpenGL 3.3 core context and one small window to make it current on, shared by every test
// of the program.
//
//   GlTestContext& gl = GlTestContext::Get();      // brings everything up on first use
//   ASSERT_TRUE(gl.IsCore33()) << gl.Describe();
//   auto device = gl.CreateDevice(64, 64);          // a GlRenderDevice drawing into a 64 x 64 back buffer
#pragma once

#include <memory>
#include <string>

#include "platform/render/gl/GlRenderDevice.h"

class QOpenGLContext;
class QWindow;

namespace tamrix::test {

class GlTestContext {
public:
    // The shared context. Sets the default surface format (3.3 core, 24-bit depth, 8-bit
    // stencil, reset notification) before the application object exists.
    static GlTestContext& Get();

    // Makes the context current; true when it really is OpenGL 3.3 or later in the core profile.
    bool IsCore33() const;
    // Version, profile and renderer, for failure messages and benchmark reports.
    std::string Describe() const;
    std::string Renderer() const;

    QOpenGLContext* Context() const { return context.get(); }
    QWindow* Window() const { return window.get(); }

    // A device on the shared context with an X8R8G8B8 back buffer and D24X8 depth, or null
    // when it cannot be made.
    std::unique_ptr<GlRenderDevice> CreateDevice(std::uint32_t width, std::uint32_t height,
                                                 std::uint32_t multiSampleType = MULTISAMPLE_NONE);

private:
    GlTestContext();
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<QWindow> window;
};

}  // namespace tamrix::test
