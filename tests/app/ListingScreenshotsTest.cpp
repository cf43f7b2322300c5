// The pictures of the software-centre listing, made by the real program in the desktop session so
// that they always show the game as it is: the launcher, the game in full screen, the race
// against the demo's ghost (a first start has no win, so the demo is raced) and the demo as a
// replay. Each is taken once what it shows is on the screen, in English whatever the desktop's
// language, and written as a PNG of at most 1000 x 700 into <build>/screenshots/;
// scripts/update-screenshots.sh copies them into packaging/screenshots/.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <filesystem>

#include "tests/app/DesktopSession.h"
#include "tests/app/HudWatch.h"

namespace tamrix::test {
namespace {

// What a software centre shows at most.
const QSize LISTING_LIMIT(1000, 700);
// Game seconds between the pictures of the race and of the launcher.
constexpr int LAUNCHER_LATER_GAME_SECONDS = 2;
// The line under the clock ("DEMO 2:01.0") in the 640 x 480 view: white letters outlined in red.
const QRect CLOCK_LINE(500, 56, 140, 28);
constexpr int CLOCK_LINE_INK = 60;

bool ClockLineShown(const QImage& screen, const QRect& view) {
    int white = 0, red = 0;
    const QRect line = CLOCK_LINE.translated(view.topLeft());
    for (int y = line.top(); y <= line.bottom(); ++y) {
        for (int x = line.left(); x <= line.right(); ++x) {
            const QRgb pixel = screen.pixel(x, y);
            white += qRed(pixel) > 235 && qGreen(pixel) > 235 && qBlue(pixel) > 235;
            red += qRed(pixel) > 180 && qGreen(pixel) < 130 && qBlue(pixel) < 130;
        }
    }
    return white >= CLOCK_LINE_INK && red >= CLOCK_LINE_INK;
}

// The share of a band of rows (from and to: fractions of the height) whose pixels match.
double Share(const QImage& picture, double from, double to, bool (*matches)(QRgb)) {
    int matching = 0, all = 0;
    for (int y = static_cast<int>(picture.height() * from); y < static_cast<int>(picture.height() * to); y += 2) {
        for (int x = 0; x < picture.width(); x += 2, ++all) matching += matches(picture.pixel(x, y));
    }
    return all ? static_cast<double>(matching) / all : 0.0;
}
bool Course(QRgb pixel) {
    return qRed(pixel) > qGreen(pixel) && qGreen(pixel) > qBlue(pixel) && qRed(pixel) - qBlue(pixel) > 60;
}
bool Sky(QRgb pixel) { return qBlue(pixel) > qRed(pixel) + 20; }

// Whether the camera has come in behind the ball, as the game is played: the brown course below,
// the bluish sky above (while it sweeps in from high up, the course fills the picture).
bool CameraBehindBall(const QImage& picture) {
    return Share(picture, 0.75, 1.0, Course) > 0.25 && Share(picture, 0.1, 0.2, Sky) > 0.5;
}

// Scaled down to the listing's limit where larger, and written into the build's screenshots.
void SaveListingPicture(const QImage& picture, const QString& name) {
    const QString folder = TAMRIX_SCREENSHOTS_FOLDER;
    ASSERT_TRUE(QDir().mkpath(folder));
    const QImage fitted = picture.width() > LISTING_LIMIT.width() || picture.height() > LISTING_LIMIT.height()
                              ? picture.scaled(LISTING_LIMIT, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : picture;
    EXPECT_TRUE(fitted.save(folder + "/" + name)) << "cannot write " << (folder + "/" + name).toStdString();
}

class ListingScreenshotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* reason = std::getenv("TAMRIX_NO_WINDOW_MANAGER")) {
            GTEST_SKIP() << "no window manager: " << reason;
        }
        // The listing's pictures show the game in English.
        const std::filesystem::path options = config.Path() / "Norvanta/Tamrix/options.ini";
        std::filesystem::create_directories(options.parent_path());
        QFile file(QString::fromStdString(options.string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Version=1\n[Game]\nLanguage=en\n");
    }

    TempDir config;
};

TEST_F(ListingScreenshotsTest, GhostRaceLauncherAndFullScreen) {
    QProcess game;
    const WindowPlace launcher = StartLauncher(game, config);
    ASSERT_FALSE(launcher.id.isEmpty());
    const QRect view = ViewOf(launcher);
    ASSERT_TRUE(AwaitLevel(view)) << "the render view shows the level";

    // Once the ball has landed on the start, the demo's ball has rolled on ahead of it, and the
    // demo's time shows under the clock.
    HudWatch hud(view);
    const auto never = [](const QImage&) { return false; };
    QImage screen;
    const auto raced = [&](const QImage& shot) {
        screen = shot;
        return ClockLineShown(shot, view);
    };
    AwaitInGameTime(hud, never, BALL_LANDED_GAME_SECONDS);
    ASSERT_TRUE(AwaitScreen(raced)) << "no demo time under the clock: the demo's ghost is not raced";
    SaveListingPicture(screen.copy(view), "tamrix-ghost-race.png");

    // The launcher a moment later, the game going on in its view.
    AwaitInGameTime(hud, never, LAUNCHER_LATER_GAME_SECONDS);
    ASSERT_TRUE(AwaitScreen(raced));
    SaveListingPicture(screen.copy(launcher.geometry), "tamrix-launcher.png");

    // Full screen covers the desktop beside the launcher, and its camera comes in behind the ball.
    const QPoint aside = Aside(launcher, screen.size());
    const QRgb desktop = screen.pixel(aside);
    const auto fullScreen = [&](const QImage& shot) {
        screen = shot;
        return shot.pixel(aside) != desktop && CameraBehindBall(shot);
    };
    ASSERT_TRUE(HoldKeyUntil("f", fullScreen)) << "F shows the level in full screen";
    SaveListingPicture(screen, "tamrix-full-screen.png");
    EXPECT_TRUE(HoldKeyUntil("Escape", [&](const QImage& shot) { return shot.pixel(aside) == desktop; }))
        << "Esc gives the screen back";
    EXPECT_TRUE(AwaitFocus(launcher.id)) << "the launcher has the keyboard again";
    QuitsOnAltF4(game, config);
}

// `--replay demo` plays the demo in the view: its ball takes jewels, which the score counts,
// with no key pressed.
TEST_F(ListingScreenshotsTest, DemoReplay) {
    QProcess game;
    const WindowPlace launcher = StartLauncher(game, config, {"--replay", "demo"});
    ASSERT_FALSE(launcher.id.isEmpty());
    const QRect view = ViewOf(launcher);
    ASSERT_TRUE(AwaitLevel(view)) << "the render view shows the level";
    HudWatch hud(view);
    QImage screen;
    const GameWait played = AwaitInGameTime(
        hud,
        [&](const QImage& shot) {
            screen = shot;
            return hud.ScoreChanged();
        },
        JEWEL_REACHED_GAME_SECONDS);
    ASSERT_TRUE(played.held) << "the replay took no jewel in " << played.gameSeconds << " s of game time";
    SaveListingPicture(screen.copy(view), "tamrix-replay.png");
    QuitsOnAltF4(game, config);
}

}  // namespace
}  // namespace tamrix::test
