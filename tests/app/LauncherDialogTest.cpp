// The launcher window: layout, keys that must not close it, closing, the About box, the idle
// loop's pauses and the full-screen window.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "app/CarryingGroupBox.h"
#include "app/DialogUnits.h"
#include "app/FullScreenWindow.h"
#include "app/IconButton.h"
#include "app/LauncherDialog.h"
#include "app/SettingsRecord.h"
#include "app/SplashWindow.h"
#include "tests/app/QtTestApplication.h"

namespace tamrix {
namespace {

using std::chrono::milliseconds;

class LauncherDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApplication();
        launcher = std::make_unique<LauncherDialog>(settings);
        launcher->Initialize({[this] { return now; }, [this](milliseconds step) { now += step; }});
    }

    template <typename Widget>
    Widget* Control(const char* name) const {
        auto* control = launcher->findChild<Widget*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    // Runs `action` once the modal box that `open` shows is up; fails the test instead of
    // hanging when the box does not close.
    void WithModalBox(const std::function<void(QWidget*)>& action, const std::function<void()>& open) {
        bool acted = false;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            acted = true;
            action(box);
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "the box stayed open";
                box->close();
            }
        });
        guard.start(3000);
        open();
        EXPECT_TRUE(acted);
    }

    milliseconds now{0};
    SettingsRecord settings;
    std::unique_ptr<LauncherDialog> launcher;
};

TEST_F(LauncherDialogTest, ControlsSitAtTheirDialogUnitPositions) {
    const DialogUnits units(launcher->font());
    EXPECT_EQ(launcher->windowTitle(), "Tamrix");
    EXPECT_EQ(launcher->minimumSize(), launcher->maximumSize()) << "fixed size";
    EXPECT_EQ(launcher->width(), std::max(units.X(426), 640));
    EXPECT_EQ(launcher->height(), std::max(units.Y(322), 528));
    const struct {
        const char* name;
        QRect units;
    } controls[] = {
        {LauncherDialog::CONTROL_FULL_SCREEN, {2, 3, 69, 23}},
        {LauncherDialog::CONTROL_DEVICE, {172, 3, 64, 23}},
        {LauncherDialog::CONTROL_ABOUT, {313, 3, 28, 23}},
        {LauncherDialog::CONTROL_SEPARATOR, {0, 28, 425, 1}},
        {LauncherDialog::CONTROL_GROUP_BOX, {306, 0, 119, 30}},
    };
    for (const auto& control : controls) {
        const QRect& du = control.units;
        EXPECT_EQ(Control<QWidget>(control.name)->geometry(), units.Map(du.x(), du.y(), du.width(), du.height()))
            << control.name;
    }
    EXPECT_EQ(Control<QLabel>(LauncherDialog::CONTROL_LOGO)->pos(), QPoint(units.X(350), 0));
    EXPECT_EQ(Control<QWidget>(LauncherDialog::CONTROL_RENDER_VIEW)->geometry(), QRect(0, 48, 640, 480));
}

TEST_F(LauncherDialogTest, ButtonsCarryIconsCaptionsAndTooltips) {
    const struct {
        const char* name;
        const char* caption;
        const char* tooltip;
    } buttons[] = {
        {LauncherDialog::CONTROL_FULL_SCREEN, "Full Screen", "Start Playing - Full screen mode"},
        {LauncherDialog::CONTROL_DEVICE, "Direct 3D\nDevice", "Select D3D Device and options"},
        {LauncherDialog::CONTROL_ABOUT, "", "About"},
    };
    for (const auto& expected : buttons) {
        auto* button = Control<IconButton>(expected.name);
        EXPECT_EQ(button->text(), expected.caption);
        EXPECT_EQ(button->toolTip(), expected.tooltip);
        EXPECT_TRUE(button->HasIcon()) << expected.name;
    }
    launcher->show();
    EXPECT_FALSE(Control<CarryingGroupBox>(LauncherDialog::CONTROL_GROUP_BOX)->isVisible());
    EXPECT_TRUE(Control<IconButton>(LauncherDialog::CONTROL_ABOUT)->isVisible());
    EXPECT_TRUE(Control<QLabel>(LauncherDialog::CONTROL_LOGO)->isVisible());
}

TEST_F(LauncherDialogTest, SplashIsHeldForTwoSecondsOfStartUp) {
    EXPECT_EQ(now, milliseconds(LauncherDialog::SPLASH_MINIMUM_MS));
}

TEST_F(LauncherDialogTest, EnterAndEscDoNotCloseIt) {
    launcher->show();
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(launcher.get(), key);
        EXPECT_TRUE(launcher->isVisible()) << key;
    }
}

TEST_F(LauncherDialogTest, CloseEndsTheEventLoopButKeepsTheWindow) {
    launcher->show();
    QTimer::singleShot(0, [this] { launcher->close(); });
    QTimer::singleShot(3000, [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(launcher->isVisible());
}

TEST_F(LauncherDialogTest, AboutBoxClosesOnClickEnterAndEsc) {
    launcher->show();
    const std::function<void(QWidget*)> closers[] = {
        [](QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150)); },
        [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); },
        [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); },
    };
    for (const auto& closer : closers) {
        WithModalBox(
            [&](QWidget* box) {
                EXPECT_EQ(box->size(), DialogUnits(box->font()).Map(261, 205));
                EXPECT_TRUE(box->windowFlags() & Qt::FramelessWindowHint);
                closer(box);
            },
            [this] { launcher->ShowAbout(); });
    }
}

TEST_F(LauncherDialogTest, NoFramesWhileMinimizedOrUnderAModalBox) {
    launcher->show();
    EXPECT_TRUE(launcher->IdleStep());
    EXPECT_EQ(launcher->FramesProduced(), 1);
    launcher->showMinimized();
    EXPECT_FALSE(launcher->IdleStep());
    launcher->showNormal();
    EXPECT_TRUE(launcher->IdleStep());
    EXPECT_EQ(launcher->FramesProduced(), 2);
    WithModalBox(
        [&](QWidget* box) {
            EXPECT_FALSE(launcher->IdleStep());
            box->close();
        },
        [this] { launcher->ShowAbout(); });
    EXPECT_EQ(launcher->FramesProduced(), 2);
}

TEST_F(LauncherDialogTest, FullScreenWindowHidesTheCursorAndLeavesOnCloseAndEsc) {
    launcher->show();
    FullScreenWindow* window = launcher->FullScreen();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->cursor().shape(), Qt::BlankCursor);

    launcher->EnterFullScreen();
    EXPECT_TRUE(launcher->IsFullScreen());
    EXPECT_EQ(window->geometry(), launcher->screen()->geometry());
    QCloseEvent close;
    QCoreApplication::sendEvent(window, &close);
    EXPECT_FALSE(launcher->IsFullScreen());
    EXPECT_EQ(launcher->FullScreen(), window) << "closing it keeps the window for the next switch";

    launcher->EnterFullScreen();
    QKeyEvent escape(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &escape);
    EXPECT_FALSE(launcher->IsFullScreen());
}

}  // namespace
}  // namespace tamrix
