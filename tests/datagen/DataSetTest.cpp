// The generator's output as a whole: every file the game names, within its size budget, the
// same bytes on every run, and HUD pictures sized for the HUD.
#include <QImage>
#include <gtest/gtest.h>

#include "tests/datagen/GeneratedData.h"
#include "tools/datagen/HudClips.h"

namespace tamrix::test {
namespace {

TEST(DatagenDataSet, HoldsEveryModelAndSoundTheGameNamesWithinTwentyFiveMegabytes) {
    const auto& files = GeneratedData().files;
    for (const char* name : {"Ball.x", "World.x", "Arrows.x", "Jewel.x", "JewelsPos.x", "SkyBox.x", "WorldCollision.x",
                             "Roll.wav", "Jump.wav", "Hit.wav", "Jewel.wav", "Music.wav", "YouWin.wav", "GameOver.wav",
                             "HeartBeat.wav"}) {
        EXPECT_EQ(files.count(name), 1u) << name;
    }
    std::size_t total = 0;
    for (const auto& [name, bytes] : files) total += bytes.size();
    EXPECT_LT(total, 25u * 1024u * 1024u);
}

TEST(DatagenDataSet, TwoRunsGiveTheSameBytes) {
    const datagen::DataSet again = datagen::GenerateDataSet();
    ASSERT_EQ(again.files.size(), GeneratedData().files.size());
    for (const auto& [name, bytes] : GeneratedData().files) {
        const auto found = again.files.find(name);
        ASSERT_NE(found, again.files.end()) << name;
        EXPECT_TRUE(found->second == bytes) << name << " differs between runs";
    }
    EXPECT_EQ(again.route, GeneratedData().route);
}

// The width of what is visible in a picture.
int VisibleWidth(const QImage& image) {
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128) left = std::min(left, x), right = std::max(right, x);
    return right - left + 1;
}

TEST(DatagenDataSet, DigitsFitTheHudSpacingAndBannersTheirCanvas) {
    GeneratedData();  // the fonts need the application made there
    const std::vector<datagen::ClipPictures> digits = datagen::DigitClips();
    ASSERT_EQ(digits.size(), 22u);
    for (const datagen::ClipPictures& clip : digits) {
        SCOPED_TRACE(clip.name);
        ASSERT_EQ(clip.frames.size(), 1u);
        EXPECT_TRUE(clip.frames[0].hasAlphaChannel());
        const int width = VisibleWidth(clip.frames[0]);
        if (clip.name.find("SL") == std::string::npos) {
            EXPECT_GE(width, 20);
            EXPECT_LE(width, 26);  // neighbouring digits stand 26 pixels apart
        }
    }
    for (const datagen::ClipPictures& clip : datagen::BannerClips()) {
        SCOPED_TRACE(clip.name);
        EXPECT_LE(clip.width, 512);
        EXPECT_LE(clip.height, 256);
        ASSERT_EQ(clip.frames.size(), static_cast<std::size_t>(datagen::BANNER_LOOP_FRAMES + datagen::BANNER_END_FRAMES));
        // The loop's last frame leads smoothly back into its first.
        const QImage& first = clip.frames.front();
        const QImage& last = clip.frames[datagen::BANNER_LOOP_FRAMES - 1];
        long difference = 0;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x) difference += std::abs(qAlpha(first.pixel(x, y)) - qAlpha(last.pixel(x, y)));
        EXPECT_LT(difference / (first.width() * first.height()), 8);
        // Nothing touches the canvas border, so no frame is cut off.
        const QImage& frame = clip.frames[datagen::BANNER_LOOP_FRAMES / 2];
        for (int x = 0; x < frame.width(); ++x) EXPECT_EQ(qAlpha(frame.pixel(x, 0)), 0);
    }
}

}  // namespace
}  // namespace tamrix::test
