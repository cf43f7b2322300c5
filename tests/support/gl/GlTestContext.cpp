// The shared GL context of a test program.
#include "tests/support/gl/GlTestContext.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>
#include <QWindow>
#include <cstdlib>

namespace tamrix::test {
namespace {

// Brings up the Qt application, a small window and an OpenGL context for the test process, and
// creates render devices on them. The first Get call builds the one instance, whose constructor
// starts the application before it makes the window and context. A context that fails to come up
// is not reported there: IsCore33 returns false for it. The queries share that context, and those
// that need it current make it so first.
QGuiApplication& Application() {
    // QGuiApplication keeps referring to argc and argv for as long as it lives, so they are static
    // too.
    static int argc = 1;
    static char name[] = "tamrix_gl_test";
    static char* argv[] = {name, nullptr};
    // Qt's offscreen platform has no GL; the tests run on xcb inside Xvfb.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setOption(QSurfaceFormat::ResetNotification);
    format.setSwapInterval(0);
    // Must precede the application, window and context, which take this format as their default.
    QSurfaceFormat::setDefaultFormat(format);
    static QGuiApplication application(argc, argv);
    return application;
}

}  // namespace

GlTestContext& GlTestContext::Get() {
    static GlTestContext instance;
    return instance;
}

GlTestContext::GlTestContext() {
    // The application finishes construction before the GlTestContext instance does, so at exit it
    // is destroyed after the window and context.
    Application();
    window = std::make_unique<QWindow>();
    window->setSurfaceType(QSurface::OpenGLSurface);
    window->resize(64, 64);
    window->create();
    context = std::make_unique<QOpenGLContext>();
    if (context->create()) context->makeCurrent(window.get());
}

bool GlTestContext::IsCore33() const {
    if (!context->isValid() || !context->makeCurrent(window.get())) return false;
    const QSurfaceFormat format = context->format();
    // Versions compare as pairs, major number first: 4.1 passes, 3.2 does not.
    return format.renderableType() == QSurfaceFormat::OpenGL && format.profile() == QSurfaceFormat::CoreProfile &&
           format.version() >= qMakePair(3, 3);
}

std::string GlTestContext::Renderer() const {
    if (!context->makeCurrent(window.get())) return "none";
    const auto* renderer = context->functions()->glGetString(GL_RENDERER);
    return renderer ? reinterpret_cast<const char*>(renderer) : "unknown";
}

std::string GlTestContext::Describe() const {
    const QSurfaceFormat format = context->format();
    const char* profile = format.profile() == QSurfaceFormat::CoreProfile            ? "core"
                          : format.profile() == QSurfaceFormat::CompatibilityProfile ? "compatibility"
                                                                                      : "no profile";
    return "OpenGL " + std::to_string(format.majorVersion()) + "." + std::to_string(format.minorVersion()) + " " +
           profile + ", " + Renderer() + " on " + QGuiApplication::platformName().toStdString();
}

std::unique_ptr<GlRenderDevice> GlTestContext::CreateDevice(std::uint32_t width, std::uint32_t height,
                                                            std::uint32_t multiSampleType) {
    PresentParameters parameters;
    parameters.backBufferWidth = width;
    parameters.backBufferHeight = height;
    parameters.backBufferFormat = FORMAT_X8R8G8B8;
    parameters.multiSampleType = multiSampleType;
    parameters.presentationInterval = PRESENT_INTERVAL_IMMEDIATE;
    auto device = std::make_unique<GlRenderDevice>(context.get(), window.get(), parameters);
    // A device that reports failure is destroyed here, so callers need only test for null.
    if (Failed(device->CreationResult())) return nullptr;
    return device;
}

}  // namespace tamrix::test
