// The Qt and OpenGL driver on this machine's display: what it enumerates agrees with the screen
// and the renderer, and the frame runs on it, windowed and full screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSurfaceFormat>
#include <QWindow>

#include <algorithm>
#include <cstring>

#include "frame/AdapterName.h"
#include "frame/DevicePicks.h"
#include "frame/GameFrame.h"
#include "frame/QtFrameWindow.h"
#include "frame/QtGraphicsDriver.h"
#include "platform/render/gl/GlRenderDevice.h"
#include "tests/frame/FrameTestSupport.h"
#include "tests/frame/QtTestApplication.h"

namespace tamrix {
namespace {

void EnsureGlApplication() {
    static const bool formatSet = [] {
        QSurfaceFormat format;
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
        QSurfaceFormat::setDefaultFormat(format);
        return true;
    }();
    static_cast<void>(formatSet);
    EnsureApplication();
}

TEST(QtGraphicsDriverTest, EnumerationAgreesWithTheScreensAndTheRenderer) {
    EnsureGlApplication();
    const auto driver = QtGraphicsDriver::Create();
    ASSERT_NE(driver, nullptr);
    DeviceEnumeration enumeration;
    ASSERT_EQ(enumeration.Enumerate(driver.get()), RESULT_OK);

    ASSERT_EQ(enumeration.Adapters().size(), static_cast<std::size_t>(QGuiApplication::screens().size()));
    const AdapterEntry& adapter = enumeration.Adapters()[0];
    EXPECT_FALSE(driver->RendererName().empty());
    // The adapter is named by the renderer and its screen (the launcher's screens test has two).
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    const QString screenName = QGuiApplication::primaryScreen()->name();
    const std::string screen0Name = screenName.isEmpty() ? "screen 1" : screenName.toStdString();
    EXPECT_EQ(adapter.identifier.description, AdapterDescription(driver->RendererName(), screen0Name));

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen->size() * screen->devicePixelRatio();
    DisplayMode desktop;
    ASSERT_EQ(driver->GetAdapterDisplayMode(0, desktop), RESULT_OK);
    EXPECT_EQ(desktop.width, static_cast<std::uint32_t>(size.width()));
    EXPECT_EQ(desktop.height, static_cast<std::uint32_t>(size.height()));
    EXPECT_EQ(adapter.displayModes.back(), desktop);
    EXPECT_EQ(adapter.displayModes.front().width, 640u);
    for (const DisplayMode& mode : adapter.displayModes) {
        EXPECT_LE(mode.width, desktop.width);
        EXPECT_LE(mode.height, desktop.height);
    }

    const bool software = driver->RendererName().find("llvmpipe") != std::string::npos ||
                          driver->RendererName().find("softpipe") != std::string::npos;
    ASSERT_EQ(adapter.devices.size(), 1u);
    EXPECT_EQ(adapter.devices[0].deviceType, software ? DEVTYPE_REF : DEVTYPE_HAL);
    for (const DeviceCombination& c : adapter.devices[0].combinations) {
        EXPECT_EQ(c.adapterFormat, desktop.format);
        // Every OpenGL 3.3 driver must give a 24-bit depth buffer with stencil.
        EXPECT_NE(std::find(c.depthStencilFormats.begin(), c.depthStencilFormats.end(), FORMAT_D24S8),
                  c.depthStencilFormats.end());
        EXPECT_EQ(c.multiSampleTypes.front(), MULTISAMPLE_NONE);
    }
    DeviceSettings settings;
    ASSERT_EQ(ChooseInitialSettings(enumeration, *driver, 640, 480, settings), RESULT_OK);
    EXPECT_TRUE(settings.windowed);
}

// A frame that clears to a colour and switches between a view window and a full-screen window.
class ClearingFrame : public GameFrame {
public:
    ClearingFrame(MessageReporter& messageReporter, PauseCount& pauseCount, FrameWindow& view, FrameWindow& full)
        : GameFrame(messageReporter, pauseCount), renderView(view), fullScreenWindow(full) {
        SetDeviceWindow(&renderView);
        SetFocusWindow(&fullScreenWindow);
    }
    std::uint32_t color = 0xFF3366CC;

protected:
    Result ApplyWindowMode() override {
        if (IsWindowed()) {
            fullScreenWindow.Hide();
            SetDeviceWindow(&renderView);
        } else {
            fullScreenWindow.ShowFullScreen();
            SetDeviceWindow(&fullScreenWindow);
        }
        return RESULT_OK;
    }
    Result RenderFrame() override { return Device()->Clear(CLEAR_TARGET | CLEAR_ZBUFFER, color, 1.0f); }

private:
    FrameWindow& renderView;
    FrameWindow& fullScreenWindow;
};

// A shown 640 x 480 view and a full-screen window on the real display, a clock the test moves
// and a reporter that keeps the message boxes.
class QtGraphicsDriverFrameTest : public ::testing::Test {
protected:
    QtGraphicsDriverFrameTest() : viewWindow(&view), fullWindow(&full), clock([this] { return now; }), pauses(clock) {
        view.setSurfaceType(QSurface::OpenGLSurface);
        view.setGeometry(50, 50, 640, 480);
        view.show();
        full.setSurfaceType(QSurface::OpenGLSurface);
    }

    bool applicationReady = (EnsureGlApplication(), true);
    QWindow view;
    QWindow full;
    QtFrameWindow viewWindow;
    QtFrameWindow fullWindow;
    double now = 1.0;
    AppClock clock;
    PauseCount pauses;
    RecordingReporter reporter;
};

TEST_F(QtGraphicsDriverFrameTest, FrameRunsWindowedAndFullScreenOnTheRealDevice) {
    ClearingFrame frame(reporter, pauses, viewWindow, fullWindow);
    ASSERT_EQ(frame.Create(QtGraphicsDriver::Create()), RESULT_OK);
    EXPECT_TRUE(reporter.boxes.empty());
    EXPECT_EQ(frame.BackBufferDesc().width, static_cast<std::uint32_t>(viewWindow.ClientRect().Width()));
    EXPECT_EQ(frame.BackBufferDesc().height, static_cast<std::uint32_t>(viewWindow.ClientRect().Height()));

    now += 0.02;
    EXPECT_TRUE(frame.IdleStep(false));
    Image shown = frame.Device()->ReadBackBuffer();
    ASSERT_GT(shown.width, 0);
    EXPECT_EQ(shown.At(10, 10) & 0x00FFFFFF, 0x3366CCu);

    RenderDevice* device = frame.Device();
    ASSERT_EQ(frame.ToggleFullScreen(), RESULT_OK);
    EXPECT_EQ(frame.Device(), device);
    const DisplayMode& mode = frame.Settings().fullScreenPart.displayMode;
    EXPECT_EQ(frame.BackBufferDesc().width, mode.width);
    EXPECT_EQ(frame.BackBufferDesc().height, mode.height);
    EXPECT_TRUE(full.isVisible());
    frame.color = 0xFF00FF00;
    now += 0.02;
    frame.IdleStep(false);
    EXPECT_EQ(frame.Device()->ReadBackBuffer().At(5, 5) & 0x00FFFFFF, 0x00FF00u);

    ASSERT_EQ(frame.ToggleFullScreen(), RESULT_OK);
    EXPECT_FALSE(full.isVisible());
    EXPECT_EQ(frame.BackBufferDesc().width, static_cast<std::uint32_t>(viewWindow.ClientRect().Width()));
    frame.TearDownDevice();
    EXPECT_TRUE(reporter.boxes.empty());
    frame.ReleaseDriver();
}

// A frame drawing a textured quad over its clear colour, with the texture and the vertices made
// once per device, as the game makes its models.
class TexturedFrame : public ClearingFrame {
public:
    using ClearingFrame::ClearingFrame;
    int devicesCreated = 0;

protected:
    Result OnCreateDevice() override {
        ++devicesCreated;
        texture = Device()->CreateTexture(2, 1, 1, FORMAT_A8R8G8B8);
        LockedRect locked;
        if (!texture || Failed(texture->LockRect(locked))) return ERR_FAIL;
        const std::uint32_t texels[2] = {0xFFFF8000, 0xFF0080FF};
        std::memcpy(locked.bits, texels, sizeof(texels));
        texture->UnlockRect();
        // The right half of the view: texel 0 on its left, texel 1 on its right.
        const ColoredVertex quad[6] = {{0, 1, 0.5f, 0xFFFFFFFF, 0, 0}, {1, 1, 0.5f, 0xFFFFFFFF, 1, 0},
                                       {0, -1, 0.5f, 0xFFFFFFFF, 0, 1}, {0, -1, 0.5f, 0xFFFFFFFF, 0, 1},
                                       {1, 1, 0.5f, 0xFFFFFFFF, 1, 0}, {1, -1, 0.5f, 0xFFFFFFFF, 1, 1}};
        vertices = Device()->CreateVertexBuffer(sizeof(quad), FVF_XYZ | FVF_DIFFUSE | FVF_TEX1);
        if (!vertices) return ERR_FAIL;
        std::memcpy(vertices->Lock(), quad, sizeof(quad));
        vertices->Unlock();
        return RESULT_OK;
    }
    Result RenderFrame() override {
        ClearingFrame::RenderFrame();
        Device()->SetRenderState(RS_LIGHTING, 0);
        Device()->SetRenderState(RS_CULLMODE, CULL_NONE);
        Device()->SetTexture(0, texture);
        return Device()->DrawPrimitive(PT_TRIANGLELIST, *vertices, 0, 2);
    }
    Result OnDestroyDevice() override {
        texture.reset();
        vertices.reset();
        return RESULT_OK;
    }

private:
    std::shared_ptr<Texture> texture;
    std::shared_ptr<VertexBuffer> vertices;
};

// A lost context is noticed by the frame's step and drawing resumes with the same picture:
// windowed through a reset of the same device, full screen through the return to the window.
TEST_F(QtGraphicsDriverFrameTest, FrameRecoversFromALostContextWindowedAndFullScreen) {
    TexturedFrame frame(reporter, pauses, viewWindow, fullWindow);
    ASSERT_EQ(frame.Create(QtGraphicsDriver::Create()), RESULT_OK);
    auto step = [&] {
        now += 0.02;
        frame.IdleStep(false);
    };
    auto loseContext = [&] {
        auto* device = dynamic_cast<GlRenderDevice*>(frame.Device());
        ASSERT_NE(device, nullptr);
        device->SimulateDriverReset();
    };

    step();
    const Image windowed = frame.Device()->ReadBackBuffer();
    ASSERT_GT(windowed.width, 0);
    const int w = windowed.width, h = windowed.height;
    EXPECT_EQ(windowed.At(10, 10) & 0x00FFFFFF, 0x3366CCu);
    EXPECT_EQ(windowed.At(w - 10, h / 2) & 0x00FFFFFF, 0x0080FFu);
    EXPECT_EQ(windowed.At(w / 2 + 10, h / 2) & 0x00FFFFFF, 0xFF8000u);

    RenderDevice* device = frame.Device();
    loseContext();
    step();  // the frame's present finds the device lost
    EXPECT_EQ(frame.Device()->TestCooperativeLevel(), ERR_DEVICENOTRESET);
    step();  // the reset
    step();
    EXPECT_EQ(frame.Device(), device) << "windowed, the same device is reset";
    EXPECT_EQ(frame.Device()->TestCooperativeLevel(), RESULT_OK);
    EXPECT_EQ(frame.Device()->ReadBackBuffer().pixels, windowed.pixels);

    ASSERT_EQ(frame.ToggleFullScreen(), RESULT_OK);
    step();
    EXPECT_FALSE(frame.IsWindowed());
    loseContext();
    step();  // the full-screen check finds the device lost and goes back to the window
    step();
    EXPECT_TRUE(frame.IsWindowed());
    EXPECT_FALSE(full.isVisible());
    EXPECT_EQ(frame.devicesCreated, 2);
    EXPECT_EQ(frame.Device()->TestCooperativeLevel(), RESULT_OK);
    EXPECT_EQ(frame.Device()->ReadBackBuffer().pixels, windowed.pixels);
    frame.TearDownDevice();
    EXPECT_TRUE(reporter.boxes.empty());
    frame.ReleaseDriver();
}

}  // namespace
}  // namespace tamrix
