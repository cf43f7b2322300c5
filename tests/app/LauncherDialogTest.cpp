// The launcher window: layout, keys that must not close it, closing, the About box, the idle
// loop's pauses and the full-screen window.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "app/CarryingGroupBox.h"
#include "app/FullScreenWindow.h"
#include "app/IconButton.h"
#include "app/LauncherDialog.h"
#include "app/ProgramOptions.h"
#include "app/SettingsRecord.h"
#include "app/SplashWindow.h"
#include "platform/input/DirectInputKeys.h"
#include "scene/InputStateTable.h"
#include "tests/app/QtTestApplication.h"
#include "tests/frame/FakeGraphicsDriver.h"
#include "tests/frame/FrameTestSupport.h"
#include "tests/frame/ModalBox.h"

namespace tamrix {
namespace {

using std::chrono::milliseconds;

// Drives a LauncherDialog on a fake graphics driver and a clock that moves only when the launcher
// waits, and checks its layout, keys, dialogs, stored settings and full-screen switches. SetUp
// calls Start, which builds the launcher on the fixture's settings and options. A test that needs
// other stored settings changes them and calls Start again. Frames come only from IdleStep:
// StepOneFrame repeats it until the fake device has presented once, and key presses act in that
// frame. Scenes made, reported boxes and the clock add up over all the launchers of one test.
class LauncherDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApplication();
        Start();
    }

    // Replaces the launcher as a restart of the program would: settings, options and the counters
    // are kept, the driver and its device are new.
    void Start() {
        // Destroys the old launcher first. The assignment below alone would build the new one
        // while the old one still exists.
        launcher.reset();
        // Called whenever the launcher needs a new scene, so levelsMade shows whether a device
        // change restarted the game or kept it.
        launcher = std::make_unique<LauncherDialog>(settings, reporter, [this](RenderDevice&) {
            ++levelsMade;
            return new SceneNode;
        }, options);
        auto fake = FakeGraphicsDriver::Typical();
        // The plain pointer has to be taken before the unique_ptr is moved out below.
        driver = fake.get();
        // The first callback reads the clock, the second waits by moving it on, so start-up takes
        // no real waiting time. The factory moves `fake` out and so works only once, during this
        // call, while the local still exists.
        launcher->Initialize({[this] { return now; }, [this](milliseconds step) { now += step; }},
                             [&fake] { return std::move(fake); });
    }

    // The device is held weakly, so this is 0 when there is none. The count belongs to the latest
    // device, which matters when one is rebuilt between two readings.
    int Presents() const {
        const auto device = driver->lastDevice.lock();
        return device ? device->PresentCount() : 0;
    }

    // Idle passes until one produces a frame (a pass with no elapsed time produces none).
    void StepOneFrame() {
        const int before = Presents();
        // The limit of 100 passes turns a launcher that never draws into a failure instead of an
        // endless loop. A pass that returns false, as a paused launcher's does, fails at once.
        for (int pass = 0; pass < 100 && Presents() == before; ++pass) {
            ASSERT_TRUE(launcher->IdleStep());
        }
        // Exactly one more: a pass may not present twice. A failed assertion leaves only this
        // helper, and the test body goes on.
        ASSERT_EQ(Presents(), before + 1);
    }

    // Finds a control by its object name and type. ASSERT cannot be used in a function that
    // returns a value, so a missing control is reported here and null still goes back to the
    // caller.
    template <typename Widget>
    Widget* Control(const char* name) const {
        auto* control = launcher->findChild<Widget*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Starts at zero and moves only by the steps the launcher waits.
    milliseconds now{0};
    SettingsRecord settings;
    RecordingReporter reporter;
    // Not owned: the launcher received the driver itself, so this pointer is good only until the
    // next Start sets it again.
    FakeGraphicsDriver* driver = nullptr;
    int levelsMade = 0;
    ProgramOptions options;
    // Declared last and so destroyed first, while the settings, reporter and options given to it
    // still exist.
    std::unique_ptr<LauncherDialog> launcher;
};

TEST_F(LauncherDialogTest, ControlsSitAtTheirDialogUnitPositions) {
    EXPECT_EQ(launcher->QWidget::windowTitle(), "Tamrix");
    EXPECT_EQ(launcher->minimumSize(), launcher->maximumSize()) << "fixed size";
    // 426 x 322 dialog units at 6 x 13 pixels per 4 x 8 units is 639 x 523; the 640 x 480 view
    // at (0, 48) makes it 640 x 528, exactly as wide as the view.
    EXPECT_EQ(launcher->size(), QSize(640, 528));
    // Pixels are x * 6 / 4 and y * 13 / 8, rounded to the nearest with halves going up. The first
    // row's 2, 3, 69 x 23 units give 3, 4.875, 103.5 and 37.375, hence 3, 5, 104, 37.
    const struct {
        const char* name;
        QRect pixels;
    } controls[] = {
        {LauncherDialog::CONTROL_FULL_SCREEN, {3, 5, 104, 37}},   // 2, 3, 69 x 23 units
        {LauncherDialog::CONTROL_DEVICE, {258, 5, 96, 37}},       // 172, 3, 64 x 23
        {LauncherDialog::CONTROL_OPTIONS, {360, 5, 90, 37}},      // 240, 3, 60 x 23
        {LauncherDialog::CONTROL_ABOUT, {470, 5, 42, 37}},        // 313, 3, 28 x 23
        {LauncherDialog::CONTROL_SEPARATOR, {0, 46, 638, 2}},     // 0, 28, 425 x 1
        {LauncherDialog::CONTROL_GROUP_BOX, {459, 0, 179, 49}},   // 306, 0, 119 x 30
        {LauncherDialog::CONTROL_RENDER_VIEW, {0, 48, 640, 480}},
    };
    for (const auto& control : controls) {
        EXPECT_EQ(Control<QWidget>(control.name)->geometry(), control.pixels) << control.name;
    }
    EXPECT_EQ(Control<QLabel>(LauncherDialog::CONTROL_LOGO)->pos(), QPoint(525, 0));
    // Only the logo's place is fixed here, not its size. It has to end by column 639, the last one
    // of the 640 pixel window.
    EXPECT_LE(Control<QLabel>(LauncherDialog::CONTROL_LOGO)->geometry().right(), 639);
    // Whatever face stands in for the dialog font, the captions fit their buttons.
    for (const char* name :
         {LauncherDialog::CONTROL_FULL_SCREEN, LauncherDialog::CONTROL_DEVICE, LauncherDialog::CONTROL_OPTIONS}) {
        auto* button = Control<IconButton>(name);
        const QRect caption = button->CaptionRect();
        // Measures the caption wrapped at words within its room. The box comes out larger than the
        // room when a single word is too wide or the lines are too many. The mnemonic's "&" is
        // measured as an ordinary character, which errs on the wide side.
        const QRect needed = QFontMetrics(button->font()).boundingRect(caption, Qt::AlignHCenter | Qt::TextWordWrap,
                                                                       button->text());
        EXPECT_LE(needed.width(), caption.width()) << name;
        EXPECT_LE(needed.height(), caption.height()) << name;
    }
}

TEST_F(LauncherDialogTest, ButtonsCarryIconsCaptionsAndTooltips) {
    const struct {
        const char* name;
        const char* caption;
        const char* tooltip;
    } buttons[] = {
        {LauncherDialog::CONTROL_FULL_SCREEN, "&Full Screen", "Start Playing - Full screen mode"},
        {LauncherDialog::CONTROL_DEVICE, "D&irect 3D\nDevice", "Select D3D Device and options"},
        {LauncherDialog::CONTROL_OPTIONS, "&Options", "Options: sound, controls, game speed and display"},
        {LauncherDialog::CONTROL_ABOUT, "", "About"},
    };
    for (const auto& expected : buttons) {
        auto* button = Control<IconButton>(expected.name);
        EXPECT_EQ(button->text(), expected.caption);
        EXPECT_EQ(button->toolTip(), expected.tooltip);
        EXPECT_TRUE(button->HasIcon()) << expected.name;
    }
    // isVisible() is false for every child of a window that is not shown, so the hidden group box
    // proves something only after this.
    launcher->show();
    EXPECT_FALSE(Control<CarryingGroupBox>(LauncherDialog::CONTROL_GROUP_BOX)->isVisible());
    EXPECT_TRUE(Control<IconButton>(LauncherDialog::CONTROL_ABOUT)->isVisible());
    EXPECT_TRUE(Control<QLabel>(LauncherDialog::CONTROL_LOGO)->isVisible());
}

// What a screen reader finds: each button and the view named and described, and each button's
// key, which is none the game reads.
TEST_F(LauncherDialogTest, ButtonsAndViewCarryAccessibleNamesDescriptionsAndKeys) {
    // The About button has no caption, so its key cannot come from an "&" there as the other
    // buttons' keys do. The view takes no key at all.
    const struct {
        const char* name;
        QAccessible::Role role;
        const char* accessibleName;
        const char* key;
    } controls[] = {
        {LauncherDialog::CONTROL_FULL_SCREEN, QAccessible::Button, "Full Screen", "Alt+F"},
        {LauncherDialog::CONTROL_DEVICE, QAccessible::Button, "Direct 3D Device", "Alt+I"},
        {LauncherDialog::CONTROL_OPTIONS, QAccessible::Button, "Options", "Alt+O"},
        {LauncherDialog::CONTROL_ABOUT, QAccessible::Button, "About", "Alt+B"},
        {LauncherDialog::CONTROL_RENDER_VIEW, QAccessible::Client, "Game", ""},
    };
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(launcher.get());
    ASSERT_NE(dialog, nullptr);
    for (const auto& expected : controls) {
        QWidget* control = Control<QWidget>(expected.name);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(reader, nullptr) << expected.name;
        EXPECT_EQ(reader->role(), expected.role) << expected.name;
        EXPECT_EQ(reader->text(QAccessible::Name), expected.accessibleName);
        // Asks for a real description and not for its exact words; the next check keeps it from
        // merely repeating the name.
        EXPECT_GT(reader->text(QAccessible::Description).size(), 10) << expected.name;
        EXPECT_NE(reader->text(QAccessible::Description), reader->text(QAccessible::Name));
        // Null for an element without actions. The key list is then empty and value(0) gives an
        // empty string, which matches the empty key expected for the view.
        QAccessibleActionInterface* actions = reader->actionInterface();
        const QStringList keys =
            actions != nullptr ? actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()) : QStringList();
        // Compared as key sequences, so the way the shortcut is spelled does not matter.
        EXPECT_EQ(QKeySequence(keys.value(0)), QKeySequence(expected.key)) << expected.name;
        // The link is checked from both ends: up from the control to the launcher, and down from
        // the launcher, where indexOfChild gives -1 for an element that is not its child.
        EXPECT_EQ(reader->parent(), dialog) << expected.name << " is reached from the launcher";
        EXPECT_GE(dialog->indexOfChild(reader), 0) << expected.name;
    }
}

// A player without a mouse reaches the settings dialog and the About box with Alt and a letter,
// and sees which button Tab has put the focus on.
TEST_F(LauncherDialogTest, MnemonicsOpenTheSettingsDialogAndTheAboutBox) {
    launcher->show();
    const struct {
        Qt::Key key;
        const char* title;
    } boxes[] = {{Qt::Key_I, "Direct3D Settings"}, {Qt::Key_B, ""}};
    for (const auto& expected : boxes) {
        // The box of the round before took the activation, and the mnemonic reaches the launcher
        // only while its window is active.
        launcher->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(launcher.get()));
        // The second callable opens the box, the first is handed it and has to close it.
        WithModalBox(
            [&](QWidget* box) {
                EXPECT_EQ(box->windowTitle(), expected.title);
                // Cancelled on purpose: accepting the device settings would rebuild the device and
                // make a second level.
                static_cast<QDialog*>(box)->reject();
            },
            [&] { QTest::keyClick(launcher.get(), expected.key, Qt::AltModifier); });
    }
    // Still the one from Start: opening and cancelling the boxes restarted nothing.
    EXPECT_EQ(levelsMade, 1);
    EXPECT_TRUE(reporter.boxes.empty());

    launcher->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(launcher.get()));
    auto* fullScreen = Control<IconButton>(LauncherDialog::CONTROL_FULL_SCREEN);
    auto* device = Control<IconButton>(LauncherDialog::CONTROL_DEVICE);
    // Focus is given as a click would give it, so it shows no frame. The Tab that follows moves it
    // to the next button and there the frame must appear.
    fullScreen->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(fullScreen->ShowsFocusFrame());
    QTest::keyClick(launcher.get(), Qt::Key_Tab);
    EXPECT_TRUE(device->ShowsFocusFrame());
}

TEST_F(LauncherDialogTest, SplashIsHeldForTwoSecondsOfStartUp) {
    // The clock began at zero and only the launcher's waits move it, so its value is the whole
    // time start-up waited.
    EXPECT_EQ(now, milliseconds(LauncherDialog::SPLASH_MINIMUM_MS));
}

// The splash goes up before the driver is probed, which takes a while on a real system.
TEST_F(LauncherDialogTest, DriverIsMadeBehindTheSplash) {
    // Counts the visible top-level windows, so the splash is noticed without knowing its class.
    const auto visibleWindows = [] {
        int shown = 0;
        for (const QWidget* widget : QApplication::topLevelWidgets()) shown += widget->isVisible() ? 1 : 0;
        return shown;
    };
    launcher.reset();
    const int before = visibleWindows();
    // Stays -1 if the driver factory is never called, which fails the comparison below.
    int shownWhileProbing = -1;
    LauncherDialog fresh(settings, reporter, [](RenderDevice&) { return new SceneNode; }, options);
    // The factory runs inside Initialize, so the count it takes is from the middle of start-up.
    // The new launcher itself is never shown and does not count.
    fresh.Initialize({[this] { return now; }, [this](milliseconds step) { now += step; }}, [&] {
        shownWhileProbing = visibleWindows();
        return FakeGraphicsDriver::Typical();
    });
    EXPECT_EQ(shownWhileProbing, before + 1) << "the splash is up while the driver is made";
    EXPECT_EQ(visibleWindows(), before) << "and gone after start-up";
}

TEST_F(LauncherDialogTest, EnterAndEscDoNotCloseIt) {
    launcher->show();
    // Key_Return is the main Enter key, Key_Enter the one on the number pad.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(launcher.get(), key);
        EXPECT_TRUE(launcher->isVisible()) << key;
    }
}

TEST_F(LauncherDialogTest, CloseEndsTheEventLoopButKeepsTheWindow) {
    launcher->show();
    // The timer fires only once exec() is running, so the close request arrives inside the event
    // loop it has to end.
    QTimer::singleShot(0, [this] { launcher->close(); });
    // A way out if the close does not end the loop: the result is then 7 and the check fails,
    // instead of the test hanging.
    QTimer::singleShot(3000, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(launcher->isVisible());
}

TEST_F(LauncherDialogTest, AboutBoxClosesOnClickEnterAndEsc) {
    launcher->show();
    // The click lands at (200, 150), well inside the 392 x 333 box. Each way of closing gets a
    // newly opened box.
    const std::function<void(QWidget*)> closers[] = {
        [](QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150)); },
        [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); },
        [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); },
    };
    for (const auto& closer : closers) {
        WithModalBox(
            [&](QWidget* box) {
                EXPECT_EQ(box->size(), QSize(392, 333));  // 261 x 205 dialog units
                EXPECT_TRUE(box->windowFlags() & Qt::FramelessWindowHint);
                closer(box);
            },
            [this] { launcher->ShowAbout(); });
    }
}

TEST_F(LauncherDialogTest, NoFramesWhileMinimizedOrUnderAModalBox) {
    launcher->show();
    // Shows that frames come before anything is paused, so the false results below are due to the
    // pauses.
    StepOneFrame();
    const int produced = Presents();
    launcher->showMinimized();
    // False means the launcher is paused and the pass made no frame.
    EXPECT_FALSE(launcher->IdleStep());
    launcher->showNormal();
    WithModalBox(
        [&](QWidget* box) {
            EXPECT_FALSE(launcher->IdleStep());
            box->close();
        },
        [this] { launcher->ShowAbout(); });
    // One comparison covers both the minimized time and the modal box.
    EXPECT_EQ(Presents(), produced);
    // Frames have to come again afterwards. A pause left behind by either case would make IdleStep
    // return false here.
    StepOneFrame();
}

TEST_F(LauncherDialogTest, FirstStartRunsTheAutomaticChoiceWithAnEightHundredFullScreenMode) {
    EXPECT_TRUE(reporter.boxes.empty());
    EXPECT_TRUE(launcher->IsWindowed());
    EXPECT_EQ(levelsMade, 1);
    ASSERT_NE(launcher->Scene().Root(), nullptr);
    // The level made at start hangs under the scene's root exactly once.
    EXPECT_EQ(launcher->Scene().Root()->Children().size(), 1u);
    const DisplayMode& mode = launcher->Settings().fullScreenPart.displayMode;
    EXPECT_EQ(mode.width, 800u);
    EXPECT_EQ(mode.height, 600u);
    EXPECT_EQ(mode.refreshRate, 75u) << "the automatic full-screen pick's rate stays";
    // The launcher starts windowed, so the back buffer has the size of the view and not of the 800
    // x 600 mode kept for full screen.
    EXPECT_EQ(launcher->BackBufferDesc().width, 640u);
    EXPECT_EQ(launcher->BackBufferDesc().height, 480u);
}

TEST_F(LauncherDialogTest, StoredSettingsAreReappliedOnlyForTheSameAdapter) {
    ASSERT_NE(launcher->Settings().windowedPart.adapter, nullptr);
    // Copied, because Start destroys the launcher whose settings hold this text.
    const std::string adapter = launcher->Settings().windowedPart.adapter->identifier.description;
    // The record is marked valid and filled in, so that in the first restart only the adapter's
    // name can be the reason for not using it.
    settings.SetDeviceSettingsValid(true);
    // The stored values are chosen to differ from the automatic ones, such as 1024 against 800 for
    // the width, so it shows which of the two was applied.
    settings.SetWindowed({FORMAT_D16, 0, 0, VP_SOFTWARE, PRESENT_INTERVAL_IMMEDIATE});
    settings.SetFullScreen({1024, 768, 60, FORMAT_X8R8G8B8, FORMAT_D16, 0, 0, VP_SOFTWARE, PRESENT_INTERVAL_ONE});
    settings.SetAdapterDescription("Another Adapter");
    Start();
    // Neither the windowed nor the full-screen part of another adapter's record may be taken over.
    EXPECT_NE(launcher->Settings().windowedPart.presentInterval, static_cast<std::uint32_t>(PRESENT_INTERVAL_IMMEDIATE));
    EXPECT_EQ(launcher->Settings().fullScreenPart.displayMode.width, 800u);

    settings.SetAdapterDescription(adapter);
    // Nothing but the adapter's name has changed since the last start, and now both parts have to
    // be applied.
    Start();
    const DeviceSettings& applied = launcher->Settings();
    EXPECT_EQ(applied.windowedPart.depthStencilFormat, FORMAT_D16);
    EXPECT_EQ(applied.windowedPart.vertexProcessing, VP_SOFTWARE);
    EXPECT_EQ(applied.windowedPart.presentInterval, static_cast<std::uint32_t>(PRESENT_INTERVAL_IMMEDIATE));
    EXPECT_EQ(applied.fullScreenPart.displayMode, (DisplayMode{1024, 768, 60, FORMAT_X8R8G8B8}));
    EXPECT_EQ(applied.fullScreenPart.presentInterval, static_cast<std::uint32_t>(PRESENT_INTERVAL_ONE));
    EXPECT_TRUE(launcher->IsWindowed());
    // The last creation is the device now in use; looking at the first could show one made before
    // the stored values were applied.
    EXPECT_EQ(driver->creates.back().behaviourFlags, 0x20u) << "the device was rebuilt with the stored values";
    EXPECT_TRUE(reporter.boxes.empty());
}

// One flipped byte in the stored full-screen width (1024 read as 1279): the screen offers no such
// mode, so the desktop's is taken and F switches to full screen instead of ending the game.
TEST_F(LauncherDialogTest, StoredFullScreenModeTheScreenDoesNotOfferGivesWayToTheDesktops) {
    settings.SetDeviceSettingsValid(true);
    // The adapter has to match, or the whole record would be passed over and the bad mode never
    // looked at.
    settings.SetAdapterDescription(launcher->Settings().windowedPart.adapter->identifier.description);
    settings.SetFullScreen({1024, 768, 60, FORMAT_X8R8G8B8, FORMAT_D16, 0, 0, VP_SOFTWARE, PRESENT_INTERVAL_ONE});
    // The record's first full-screen byte is the low byte of the width: 1024 is 0x0400, and
    // turning 0x00 into 0xFF makes 0x04FF, which is 1279.
    settings.Raw()[SettingsRecord::OFFSET_FULL_SCREEN] ^= 0xFF;
    Start();
    // The whole mode is replaced and not just the width: the rate is the desktop's 75, not the
    // stored 60.
    EXPECT_EQ(launcher->Settings().fullScreenPart.displayMode, (DisplayMode{1024, 768, 75, FORMAT_X8R8G8B8}));
    EXPECT_EQ(launcher->Settings().fullScreenPart.presentInterval, static_cast<std::uint32_t>(PRESENT_INTERVAL_ONE))
        << "the record's other values are applied";
    EXPECT_EQ(settings.FullScreen().width, 1279u) << "the record itself is left as it was";
    launcher->show();
    launcher->EnterFullScreen();
    EXPECT_FALSE(launcher->IsWindowed());
    EXPECT_EQ(launcher->BackBufferDesc().width, 1024u);
    EXPECT_TRUE(reporter.boxes.empty());
    EXPECT_FALSE(launcher->QuitRequested());
    // Leaving has to work as well, and it puts the launcher back into its window before the test
    // ends.
    EXPECT_EQ(launcher->LeaveFullScreen(), RESULT_OK);
}

TEST_F(LauncherDialogTest, ConfirmedDeviceChoiceIsStoredAndRestartsTheGame) {
    launcher->show();
    // SelectDevice shows the settings dialog. Rejecting it must leave both the record and the
    // running game alone.
    WithModalBox([](QWidget* box) { static_cast<QDialog*>(box)->reject(); }, [this] { launcher->SelectDevice(); });
    EXPECT_FALSE(settings.DeviceSettingsValid()) << "a cancelled choice changes nothing";
    EXPECT_EQ(levelsMade, 1);

    WithModalBox([](QWidget* box) { static_cast<QDialog*>(box)->accept(); }, [this] { launcher->SelectDevice(); });
    EXPECT_TRUE(settings.DeviceSettingsValid());
    // The adapter's name is stored along with the values, because the next start applies them only
    // when it matches.
    EXPECT_EQ(settings.AdapterDescription(), launcher->Settings().windowedPart.adapter->identifier.description);
    // The record is compared with the settings now in use, so what is stored is what the device
    // was really built with.
    const DeviceSettings& chosen = launcher->Settings();
    EXPECT_EQ(settings.Windowed().presentInterval, chosen.windowedPart.presentInterval);
    EXPECT_EQ(settings.Windowed().depthStencilFormat, static_cast<std::uint32_t>(chosen.windowedPart.depthStencilFormat));
    EXPECT_EQ(settings.FullScreen().width, chosen.fullScreenPart.displayMode.width);
    EXPECT_EQ(settings.FullScreen().height, 600u);
    EXPECT_EQ(levelsMade, 2) << "a new device brings a new game";
    EXPECT_TRUE(launcher->IsWindowed());
}

TEST_F(LauncherDialogTest, DeviceChoiceStopsWhenLeavingFullScreenFails) {
    launcher->show();
    launcher->EnterFullScreen();
    ASSERT_FALSE(launcher->IsWindowed());
    // Leaving full screen resets the device, so this makes the switch back fail inside
    // SelectDevice.
    driver->lastDevice.lock()->FailNextReset(ERR_DEVICELOST);
    // A failed switch back ends windowed with a fatal report; no settings dialog may follow.
    bool dialogShown = false;
    // Queued before the call, so that a dialog opened by mistake would run it in its own event
    // loop. It notes the dialog and closes it, and the test does not hang.
    QTimer::singleShot(0, [&dialogShown] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            dialogShown = true;
            box->close();
        }
    });
    launcher->SelectDevice();
    // With no dialog no event loop has run yet. The timer is let off here, while the local it
    // refers to still exists.
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogShown);
    EXPECT_TRUE(launcher->IsWindowed());
    // Exactly one report: the failure is not told again by the device choice that was stopped.
    ASSERT_EQ(reporter.boxes.size(), 1u);
    EXPECT_EQ(launcher->QuitRequested(), LauncherDialog::EXIT_FATAL);
    EXPECT_FALSE(settings.DeviceSettingsValid());
    EXPECT_EQ(levelsMade, 1);
    // The failed switch keeps its pause for the program's end; the count is process-wide.
    launcher->Pause(false);
}

TEST_F(LauncherDialogTest, FAndEscKeysSwitchFullScreenAndClosingTheWindowQuits) {
    launcher->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(launcher.get()));
    // The full-screen window already exists while the launcher is windowed; it is only not shown.
    FullScreenWindow* window = launcher->FullScreen();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->cursor().shape(), Qt::BlankCursor);

    // Sent to the native window, as the system would deliver it. The switch happens in the next
    // frame, not in the key event.
    QTest::keyPress(launcher->windowHandle(), Qt::Key_F);
    StepOneFrame();
    EXPECT_FALSE(launcher->IsWindowed());
    EXPECT_TRUE(window->isVisible());
    // F held on would bring full screen back after Esc; it is let go on the window in front.
    QTest::keyRelease(window, Qt::Key_F);
    EXPECT_EQ(window->geometry(), window->screen()->geometry());
    EXPECT_EQ(levelsMade, 1) << "a toggle on the same device keeps the game";

    // Keys now go to the full-screen window, which is the one in front.
    QTest::keyPress(window, Qt::Key_Escape);
    StepOneFrame();
    EXPECT_TRUE(launcher->IsWindowed());
    EXPECT_FALSE(window->isVisible());

    EXPECT_FALSE(launcher->QuitRequested()) << "Esc only leaves full screen";

    // What a window manager sends the focused window for Alt+F4.
    launcher->EnterFullScreen();
    ASSERT_FALSE(launcher->IsWindowed());
    QCloseEvent close;
    QCoreApplication::sendEvent(window, &close);
    // QuitRequested tests false until something asks for the end; after that it compares equal to
    // the exit code.
    EXPECT_EQ(launcher->QuitRequested(), LauncherDialog::EXIT_CLOSED);
    EXPECT_TRUE(window->isVisible()) << "the window stays until the program ends";
    EXPECT_EQ(launcher->FullScreen(), window);
    EXPECT_TRUE(reporter.boxes.empty());
    // The posted exit finds no event loop here, not a later test's.
    QCoreApplication::processEvents();
}

// F9 switches the frame rate on the HUD, and the player's options keep each choice.
TEST_F(LauncherDialogTest, F9SwitchesTheFrameRateAndTheOptionsKeepIt) {
    launcher->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(launcher.get()));
    ASSERT_FALSE(launcher->FrameRateShown());
    // The first round's press turns the display on, the second's turns it off again.
    for (const bool shown : {true, false}) {
        QTest::keyPress(launcher->windowHandle(), Qt::Key_F9);
        StepOneFrame();
        // The key is still down in this second frame. A switch made in every frame with F9 down
        // would undo the first one here.
        StepOneFrame();
        QTest::keyRelease(launcher->windowHandle(), Qt::Key_F9);
        // A frame has to see the key up, or the press of the next round would look like the same
        // one still held.
        StepOneFrame();
        EXPECT_EQ(launcher->FrameRateShown(), shown) << "one switch per press, however long it is held";
        EXPECT_EQ(options.Current().display.showFrameRate, shown);
    }
}

// The command line's render scale and frame cap stand over the options until the player picks
// another value of the same in the Options dialog; other changes leave them.
TEST_F(LauncherDialogTest, CommandLineDisplayStandsUntilTheDialogPicksAnother) {
    launcher->OverrideDisplay(RenderScaleChoice::PERCENT_50, 30);
    // Applies the unchanged options again, as closing the dialog without a new choice would, and
    // the command line's values have to survive it.
    launcher->ApplyOptions(options.Current());
    EXPECT_EQ(launcher->RenderScale().Choice(), RenderScaleChoice::PERCENT_50);
    EXPECT_EQ(launcher->FrameCap(), 30);
    // One copy is changed step by step, so each ApplyOptions below also carries the changes made
    // before it.
    PlayerOptions chosen = options.Current();
    chosen.sound.master = 40;
    chosen.display.showFrameRate = true;
    launcher->ApplyOptions(chosen);
    EXPECT_EQ(launcher->RenderScale().Choice(), RenderScaleChoice::PERCENT_50);
    EXPECT_EQ(launcher->FrameCap(), 30);
    EXPECT_TRUE(launcher->FrameRateShown());
    // Scale and cap are given up separately: picking 100 percent ends the override of the scale,
    // while the cap stays at 30 until it is picked itself.
    chosen.display.renderScale = RenderScaleChoice::PERCENT_100;
    launcher->ApplyOptions(chosen);
    EXPECT_EQ(launcher->RenderScale().Choice(), RenderScaleChoice::PERCENT_100);
    EXPECT_EQ(launcher->FrameCap(), 30);
    chosen.display.frameCap = 144;
    launcher->ApplyOptions(chosen);
    EXPECT_EQ(launcher->FrameCap(), 144);
}

// Holding Up while pressing F keeps the ball rolling: the keys held go with the keyboard to the
// full-screen window and back, and through a new device in either mode.
TEST_F(LauncherDialogTest, KeysHeldThroughSwitchesAndRebuildsStayDown) {
    launcher->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(launcher.get()));
    FullScreenWindow* window = launcher->FullScreen();
    ASSERT_NE(window, nullptr);
    const auto upDown = [] { return InputStateTable::Instance().Row(0)[DIK_UP] == KEY_DOWN_BIT; };

    // Up is pressed here and let go only at the end of the test. No further press is sent in
    // between, so each check below depends on the held state being carried over.
    QTest::keyPress(launcher->windowHandle(), Qt::Key_Up);
    QTest::keyClick(launcher->windowHandle(), Qt::Key_F);
    StepOneFrame();
    ASSERT_FALSE(launcher->IsWindowed());
    QCoreApplication::processEvents();  // the launcher's loss of the focus to the full-screen window
    StepOneFrame();
    EXPECT_TRUE(upDown()) << "held into full screen";

    // Rebuilds the device while in full screen. This makes the second level, after the one from
    // Start.
    launcher->TearDownDevice();
    ASSERT_EQ(launcher->BuildDevice(), RESULT_OK);
    EXPECT_EQ(levelsMade, 2);
    StepOneFrame();
    EXPECT_TRUE(upDown()) << "held through a new device in full screen";
    // A newly pressed key shows that the full-screen window is still being read after the rebuild,
    // and that Up is not merely a leftover in the table.
    QTest::keyPress(window, Qt::Key_A);
    StepOneFrame();
    EXPECT_EQ(InputStateTable::Instance().Row(0)[DIK_A], KEY_DOWN_BIT) << "the full-screen window keeps the keys";
    QTest::keyRelease(window, Qt::Key_A);

    QTest::keyClick(window, Qt::Key_Escape);
    StepOneFrame();
    ASSERT_TRUE(launcher->IsWindowed());
    // Delivers the change of focus between the two windows before the next frame, as after
    // entering full screen. A focus loss handled late could otherwise drop the key unnoticed.
    QCoreApplication::processEvents();
    StepOneFrame();
    EXPECT_TRUE(upDown()) << "held back into the launcher";

    launcher->TearDownDevice();
    ASSERT_EQ(launcher->BuildDevice(), RESULT_OK);
    StepOneFrame();
    EXPECT_TRUE(upDown()) << "held through a new device in the launcher";

    // Let go on the launcher after both switches and both rebuilds: the carried state must end
    // with a normal release and not stick.
    QTest::keyRelease(launcher->windowHandle(), Qt::Key_Up);
    StepOneFrame();
    EXPECT_FALSE(upDown());
    EXPECT_TRUE(reporter.boxes.empty());
}

TEST_F(LauncherDialogTest, KeysTappedBetweenTwoFramesStillAct) {
    launcher->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(launcher.get()));
    FullScreenWindow* window = launcher->FullScreen();
    ASSERT_NE(window, nullptr);

    QTest::keyClick(launcher->windowHandle(), Qt::Key_F);  // down and up before the frame
    // At the time of the frame F is already up again, so reading only the keys now held would miss
    // it. The tap has to be kept until a frame has used it.
    StepOneFrame();
    EXPECT_FALSE(launcher->IsWindowed());

    QTest::keyClick(window, Qt::Key_Escape);
    // The same holds for a tap on the full-screen window, whose keys arrive by another widget.
    StepOneFrame();
    EXPECT_TRUE(launcher->IsWindowed());

    // The game sees a tapped key in row 0 for exactly one frame.
    QTest::keyClick(launcher->windowHandle(), Qt::Key_Space);
    StepOneFrame();
    // The first frame after the tap shows the key as down, although it was let go before that
    // frame began.
    EXPECT_EQ(InputStateTable::Instance().Row(0)[DIK_SPACE], KEY_DOWN_BIT);
    StepOneFrame();
    // One frame later it is up with no further event. If the tap stayed longer, the game would
    // take it for a held key.
    EXPECT_EQ(InputStateTable::Instance().Row(0)[DIK_SPACE], 0);
}

}  // namespace
}  // namespace tamrix
