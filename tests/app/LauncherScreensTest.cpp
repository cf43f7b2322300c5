// The launcher on an X server with two screens: the adapters have names of their own, full
// screen goes to the screen of the adapter chosen for it, with that screen's mode, and the
// launcher stays where it is.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSurfaceFormat>

#include <algorithm>
#include <iterator>

#include "app/FullScreenWindow.h"
#include "app/LauncherDialog.h"
#include "app/ProgramOptions.h"
#include "app/SettingsRecord.h"
#include "app/SplashWindow.h"
#include "frame/DeviceSettingsDialog.h"
#include "frame/QtGraphicsDriver.h"
#include "scene/SceneNode.h"
#include "tests/app/ProgramRun.h"
#include "tests/app/QtTestApplication.h"
#include "tests/frame/FrameTestSupport.h"

namespace tamrix {
namespace {

using std::chrono::milliseconds;

// The initialiser of a function-local static runs once, on the first call, so the default format
// is in place before EnsureApplication is reached. Qt wants it in that order: contexts made with
// the application take the default format of that moment. Later calls skip the lambda and only
// fetch the application.
QApplication& EnsureGlApplication() {
    static const bool formatSet = [] {
        QSurfaceFormat format;
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
        format.setDepthBufferSize(24);
        QSurfaceFormat::setDefaultFormat(format);
        return true;
    }();
    static_cast<void>(formatSet);
    return test::EnsureApplication();
}

TEST(LauncherScreensTest, FullScreenGoesToTheChosenAdaptersScreenAndTheLauncherStays) {
    EnsureGlApplication();
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "the test's X server has two screens";
    // The sizes must differ, or the checks of mode, geometry and back buffer below would also pass
    // on the wrong screen.
    ASSERT_NE(screens[0]->geometry().size(), screens[1]->geometry().size());

    SettingsRecord settings;
    settings.SetDefaults();
    RecordingReporter reporter;
    ProgramOptions options;
    LauncherDialog launcher(settings, reporter, [](RenderDevice&) { return new SceneNode; }, options);
    // A clock made by hand: the first function reads it, the second moves it on by the step asked
    // for, so time passes only when the launcher waits and real delays don't count.
    milliseconds now{0};
    launcher.Initialize({[&now] { return now; }, [&now](milliseconds step) { now += step; }},
                        [] { return QtGraphicsDriver::Create(); });
    ASSERT_FALSE(launcher.QuitRequested());
    launcher.show();
    QCoreApplication::processEvents();
    // Read after the events of showing have been handled; the place is compared again in full
    // screen and after leaving it.
    const QPoint launcherPlace = launcher.pos();
    EXPECT_EQ(launcher.screen(), screens[0]);

    // The settings dialog names the two adapters apart, each by the renderer and its screen, and
    // the stored settings keep each name exactly.
    const DeviceEnumeration& enumeration = launcher.Enumeration();
    ASSERT_EQ(enumeration.Adapters().size(), 2u);
    {
        DeviceSettingsDialog dialog(enumeration, launcher.Settings(), &launcher);
        const QComboBox* adapters = dialog.Combo(DeviceSettingsDialog::ID_ADAPTER);
        ASSERT_EQ(adapters->count(), 2);
        EXPECT_NE(adapters->itemText(0), adapters->itemText(1));
        // The cast holds because the factory given to Initialize makes a QtGraphicsDriver.
        const auto* driver = static_cast<const QtGraphicsDriver*>(launcher.Driver());
        for (int index = 0; index < 2; ++index) {
            const std::string name = adapters->itemText(index).toStdString();
            EXPECT_EQ(name, enumeration.Adapters()[static_cast<std::size_t>(index)].identifier.description);
            // Searching backwards from position 0 can match only at the start, so this is a test
            // for a prefix: a renderer "R" needs a name beginning "R on ".
            EXPECT_EQ(name.rfind(driver->RendererName() + " on ", 0), 0u) << name;
            SettingsRecord stored;
            stored.SetAdapterDescription(name);
            EXPECT_EQ(stored.AdapterDescription(), name);
        }
    }

    // The second adapter, as the settings dialog sets it: its screen's own mode.
    const AdapterEntry& second = enumeration.Adapters()[1];
    // A reference into the launcher's own settings, so the assignments below change what it holds.
    // Adapter, device and combination point into the enumeration and must belong together: the
    // device is one of the adapter's, the combination one of the device's.
    DeviceSettings::Part& part = launcher.Settings().fullScreenPart;
    ASSERT_NE(part.adapter, nullptr);
    ASSERT_FALSE(second.devices.empty());
    ASSERT_FALSE(second.devices[0].combinations.empty());
    part.adapter = &second;
    part.device = &second.devices[0];
    part.combination = &second.devices[0].combinations[0];
    part.displayMode = second.displayModes.back();
    const QSize secondSize = screens[1]->geometry().size();
    ASSERT_EQ(part.displayMode.width, static_cast<std::uint32_t>(secondSize.width()));

    launcher.EnterFullScreen();
    // Each pass first delivers the window events, then gives the launcher one idle step; the count
    // is fixed, so a launcher that never draws fails the checks below and doesn't hang.
    for (int pass = 0; pass < 20; ++pass) {
        QCoreApplication::processEvents();
        launcher.IdleStep();
    }
    ASSERT_FALSE(launcher.IsWindowed());
    EXPECT_TRUE(reporter.boxes.empty());
    EXPECT_EQ(launcher.FullScreen()->screen(), screens[1]);
    EXPECT_EQ(launcher.FullScreen()->geometry(), screens[1]->geometry()) << "covers the second screen";
    EXPECT_EQ(launcher.BackBufferDesc().width, static_cast<std::uint32_t>(secondSize.width()));
    EXPECT_EQ(launcher.BackBufferDesc().height, static_cast<std::uint32_t>(secondSize.height()));
    EXPECT_EQ(launcher.Device()->TestCooperativeLevel(), RESULT_OK);
    EXPECT_GT(launcher.FramesRendered(), 0u);
    EXPECT_EQ(launcher.screen(), screens[0]);
    EXPECT_EQ(launcher.pos(), launcherPlace);
    // The second screen shows the frame's clear colour from corner to corner.
    const QString secondScreen = qEnvironmentVariable("DISPLAY").section('.', 0, 0) + ".1";
    // The last pixel lies at size minus one: on a screen of 800 x 600 that is (799, 599).
    const QPoint points[] = {QPoint(0, 0), QPoint(secondSize.width() / 2, secondSize.height() / 2),
                             QPoint(secondSize.width() - 1, secondSize.height() - 1)};
    // The mask drops the alpha byte that pixel() puts on top: 0xFF102030 becomes 0x102030.
    const auto cleared = [&](const QImage& screen, const QPoint& point) {
        return (screen.pixel(point) & 0xFFFFFF) == LauncherScene::CLEAR_COLOR;
    };
    QImage shown;
    // The screen's name is DISPLAY with its screen number replaced: ":5" and ":5.0" both give
    // ":5.1". The size is compared before any pixel is read, which keeps the points inside the
    // picture. The outcome of the wait isn't tested here; the last picture stays in shown, so the
    // checks below can name the point that differs.
    test::AwaitScreen(
        [&](const QImage& screen) {
            shown = screen;
            return screen.size() == secondSize &&
                   std::all_of(std::begin(points), std::end(points), [&](const QPoint& p) { return cleared(screen, p); });
        },
        test::SLOW_MACHINE_MS, secondScreen);
    ASSERT_EQ(shown.size(), secondSize);
    for (const QPoint& point : points) {
        EXPECT_EQ(shown.pixel(point) & 0xFFFFFF, LauncherScene::CLEAR_COLOR) << point.x() << "," << point.y();
    }

    EXPECT_EQ(launcher.LeaveFullScreen(), RESULT_OK);
    QCoreApplication::processEvents();
    EXPECT_TRUE(launcher.IsWindowed());
    // The full-screen window is hidden on leaving but still there to be asked.
    EXPECT_FALSE(launcher.FullScreen()->isVisible());
    EXPECT_EQ(launcher.screen(), screens[0]);
    EXPECT_EQ(launcher.pos(), launcherPlace);
}

}  // namespace
}  // namespace tamrix
