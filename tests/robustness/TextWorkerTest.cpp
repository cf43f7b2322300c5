// Overlay clips whose text changes every few frames, with their text workers running beside the
// frame thread: the frame keeps updating and drawing, clips are destroyed while a worker may
// run, and every clip ends with its latest accepted text drawn into its texture. Built with the
// thread sanitizer by scripts/tsan.sh.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "overlay/OverlayClip.h"
#include "platform/render/recording/RecordingRenderDevice.h"

namespace tamrix {
namespace {

constexpr float FRAME_SECONDS = 1.0f / 60.0f;
constexpr int CLIP_COUNT = 3;
constexpr int FRAMES = 600;
constexpr int TEXT_EVERY = 4;

bool HasVisiblePixel(const Texture& texture) {
    const std::uint32_t* pixels = texture.Pixels();
    return std::any_of(pixels, pixels + static_cast<std::size_t>(texture.Width()) * texture.Height(),
                       [](std::uint32_t argb) { return (argb >> 24) != 0; });
}

TEST(TextWorkerTest, TextChangingEveryFewFramesWhileTheFrameRuns) {
    RecordingRenderDevice device;
    std::mutex deviceLock;
    std::vector<std::unique_ptr<OverlayClip>> clips;
    for (int i = 0; i < CLIP_COUNT; ++i) {
        clips.push_back(std::make_unique<OverlayClip>(nullptr, &deviceLock, device));
        clips.back()->Start();
    }

    int replaced = 0;
    int texturesTaken = 0;
    std::vector<const Texture*> shown(clips.size(), nullptr);
    for (int frame = 0; frame < FRAMES; ++frame) {
        if (frame % TEXT_EVERY == 0) {
            for (std::size_t i = 0; i < clips.size(); ++i) {
                TextStyle style = clips[i]->Style();
                style.SetText("Jewels " + std::to_string(frame) + " / " + std::to_string(i));
                clips[i]->SetTextStyle(&style);
            }
        }
        // Now and then a clip goes away mid-run and a new one takes its place.
        if (frame % 97 == 50) {
            clips[static_cast<std::size_t>(replaced % CLIP_COUNT)] =
                std::make_unique<OverlayClip>(nullptr, &deviceLock, device);
            clips[static_cast<std::size_t>(replaced % CLIP_COUNT)]->Start();
            ++replaced;
        }
        for (std::size_t i = 0; i < clips.size(); ++i) {
            clips[i]->Update(FRAME_SECONDS);
            clips[i]->Render();
            const Texture* texture = clips[i]->TextTexture().get();
            texturesTaken += texture != nullptr && texture != shown[i] ? 1 : 0;
            shown[i] = texture;
        }
        device.ClearDraws();
        // Frames take time, as on a real device, so workers finish while the frame runs.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    // Let the last workers finish, with the frame still running.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    auto busy = [&] {
        return std::any_of(clips.begin(), clips.end(), [](const auto& clip) { return clip->IsRasterizing(); });
    };
    while ((busy() || TextWorkerBusy) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        for (auto& clip : clips) clip->Update(FRAME_SECONDS);
    }
    ASSERT_FALSE(busy());
    for (int i = 0; i < 60; ++i) {
        for (auto& clip : clips) clip->Update(FRAME_SECONDS);
    }

    EXPECT_GT(replaced, 0);
    // Workers finished and their pictures were taken while the frame ran.
    EXPECT_GE(texturesTaken, CLIP_COUNT);
    std::cout << texturesTaken << " text pictures taken in " << FRAMES << " frames\n";
    for (const auto& clip : clips) {
        EXPECT_EQ(clip->Style().Text().rfind("Jewels ", 0), 0u) << clip->Style().Text();
        ASSERT_NE(clip->TextTexture(), nullptr) << clip->Style().Text();
        EXPECT_TRUE(HasVisiblePixel(*clip->TextTexture()));
        EXPECT_EQ(clip->TextAlpha(), 1.0f);
        clip->Render();
    }
    // Picture and text quads of every clip.
    EXPECT_EQ(device.Draws().size(), 2u * CLIP_COUNT);
}

}  // namespace
}  // namespace tamrix
