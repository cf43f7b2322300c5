// Overlay clips: playback and looping, commands, the toggle key, fades and vertex colours,
// quads and render states, still images, and the text worker.
#include "overlay/OverlayClip.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "overlay/SwitchTable.h"
#include "platform/render/recording/RecordingRenderDevice.h"
#include "scene/InputStateTable.h"
#include "tests/overlay/ClipFixture.h"
#include "tests/support/TextWorkerStartFailure.h"

namespace tamrix {
namespace {

using test::FrameWithRect;
using test::NumberedFrames;
using test::TempDir;
using test::WriteClip;

// Runs overlay clips step by step with chosen time steps on a recording render device, then reads
// back frame indices, vertex buffers, textures and recorded draws. Clips are controlled by
// commands, by direct calls or by a key in the input table, and nothing moves until Update is
// called. New text is made by a worker thread, whose result is waited for with repeated updates.
// The switch and input tables are shared by all clips, so the fixture clears both after each test.
constexpr std::uint8_t DIK_SPACE = 0x39;

// The vertices are copied out, so the buffer must hold at least four of them and later updates do
// not change the copy.
std::array<ColoredVertex, 4> Vertices(const VertexBuffer& buffer) {
    std::array<ColoredVertex, 4> quad;
    std::memcpy(quad.data(), buffer.Data(), sizeof quad);
    return quad;
}

class OverlayClipTest : public ::testing::Test {
protected:
    void TearDown() override {
        ClearSwitchTable();
        InputStateTable::Instance().Clear();
    }

    // A visible, preloaded clip of the given clip file.
    static ClipDescriptor Descriptor(const std::filesystem::path& file) {
        ClipDescriptor d = test::VisibleClip(file);
        d.preload = 1;
        return d;
    }

    // The name contains the count, so clips of different lengths can lie in the same directory.
    std::filesystem::path Frames(int count) { return WriteClip(dir, "clip" + std::to_string(count) + ".mvc", NumberedFrames(count, 64, 32)); }

    // Updates with dt until the clip stops or the step budget runs out; returns the frame
    // indices seen while playing.
    static std::vector<int> Play(OverlayClip& clip, float dt, int steps) {
        // The state is checked again after the update, so a step that stops the clip adds no index
        // and back() is the last frame seen while playing.
        std::vector<int> seen;
        for (int i = 0; i < steps && !clip.IsStopped(); ++i) {
            clip.Update(dt);
            if (!clip.IsStopped()) seen.push_back(clip.FrameIndex());
        }
        return seen;
    }

    // Update has to be called for the finished text to be taken over; a step of 0 does so without
    // moving playback or fades. The deadline turns a worker that hangs into a failed test.
    static void WaitForText(OverlayClip& clip) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (clip.IsRasterizing() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            clip.Update(0.0f);
        }
        ASSERT_FALSE(clip.IsRasterizing());
    }

    TempDir dir;
    RecordingRenderDevice device;
};

TEST_F(OverlayClipTest, ANewClipIsStoppedAndDrawsNothingUntilStarted) {
    const ClipDescriptor d = Descriptor(Frames(3));
    OverlayClip clip(&d, device);
    EXPECT_EQ(clip.GetKind(), KIND_OVERLAYCLIP);
    EXPECT_TRUE(clip.IsStopped());
    clip.Update(0.04f);
    clip.Render();
    EXPECT_TRUE(device.Draws().empty());

    clip.Command(COMMAND_START, nullptr);
    // A step of 0.01 s at 25 frames per second is a quarter of a frame, so frame 0 is still shown.
    clip.Update(0.01f);
    clip.Render();
    ASSERT_EQ(device.Draws().size(), 1u);
    const DrawRecord& draw = device.Draws()[0];
    EXPECT_EQ(draw.primitiveType, PT_TRIANGLESTRIP);
    EXPECT_EQ(draw.primitiveCount, 2u);
    EXPECT_EQ(draw.fvf, OVERLAY_VERTEX_FVF);
    EXPECT_EQ(draw.state.textures[0], clip.PictureTexture());
    const auto& rs = draw.state.renderStates;
    EXPECT_EQ(rs[RS_ZENABLE], ZB_FALSE);
    EXPECT_EQ(rs[RS_ZWRITEENABLE], 0u);
    EXPECT_EQ(rs[RS_LIGHTING], 0u);
    EXPECT_EQ(rs[RS_CULLMODE], CULL_NONE);
    EXPECT_EQ(rs[RS_ALPHABLENDENABLE], 1u);
    EXPECT_EQ(rs[RS_SRCBLEND], BLEND_SRCALPHA);
    EXPECT_EQ(rs[RS_DESTBLEND], BLEND_INVSRCALPHA);
    EXPECT_EQ(rs[RS_BLENDOP], BLENDOP_ADD);
    EXPECT_EQ(draw.state.stageStates[0][TSS_ALPHAOP], TOP_MODULATE);
    EXPECT_EQ(draw.state.projection, MatrixOrthoLH(800.0f, 600.0f, -5000.0f, 5000.0f));
    // The draw was recorded with culling off, so Render has put the device's own setting back
    // afterwards.
    EXPECT_EQ(device.GetRenderState(RS_CULLMODE), CULL_CCW);

    // Frame 0 is a 4 x 4 square at the canvas's top-left; the 64 x 32 canvas is centred.
    const auto quad = Vertices(*clip.PictureQuad());
    // Left is -64 / 2 = -32 and top is 32 / 2 = 16, and the square reaches 4 units right and down
    // from there. The far texture coordinate is that of the last pixel, 3 of 64, not 4 of 64.
    const float expected[4][4] = {{-32, 12, 0, 3.0f / 32}, {-32, 16, 0, 0}, {-28, 12, 3.0f / 64, 3.0f / 32},
                                  {-28, 16, 3.0f / 64, 0}};
    for (int v = 0; v < 4; ++v) {
        EXPECT_FLOAT_EQ(quad[v].x, expected[v][0]) << v;
        EXPECT_FLOAT_EQ(quad[v].y, expected[v][1]) << v;
        EXPECT_FLOAT_EQ(quad[v].z, 1.0f) << v;
        EXPECT_FLOAT_EQ(quad[v].u, expected[v][2]) << v;
        EXPECT_FLOAT_EQ(quad[v].v, expected[v][3]) << v;
    }
    EXPECT_EQ(clip.PictureTexture()->Pixel(0, 0), 0xFF000000u);
}

TEST_F(OverlayClipTest, SeventyFramesLoopTheirSectionThenPlayOutAndFadeAway) {
    ClipDescriptor d = Descriptor(Frames(70));
    d.loopEnabled = 1;
    d.loopFirst = 0;
    d.loopLast = 49;
    d.fadeOut = 1;
    OverlayClip clip(&d, device);
    clip.Start();
    const std::vector<int> looping = Play(clip, 0.03f, 200);  // 0.75 frames a step
    EXPECT_FALSE(clip.IsStopped());
    EXPECT_EQ(*std::max_element(looping.begin(), looping.end()), 49);
    // Finds the first place where the index goes back, which must be the step from the end of the
    // loop to its start.
    const auto wrap = std::adjacent_find(looping.begin(), looping.end(), [](int a, int b) { return b < a; });
    ASSERT_NE(wrap, looping.end());
    EXPECT_EQ(*wrap, 49);
    EXPECT_EQ(*(wrap + 1), 0);

    // Stop releases the loop instead of ending the clip: it plays past frame 49 to the end. At
    // most 70 frames are left, about 94 steps, so 200 are enough.
    clip.Command(COMMAND_STOP, nullptr);
    const std::vector<int> rest = Play(clip, 0.03f, 200);
    EXPECT_TRUE(clip.IsStopped());
    EXPECT_EQ(rest.back(), 69);
    // Fading out: still drawn until the alpha reaches 0, then the picture texture goes.
    EXPECT_EQ(clip.Alpha(), 1.0f);
    clip.Render();
    EXPECT_EQ(device.Draws().size(), 1u);
    // The fade needs further updates after the clip has stopped; this half second is enough to
    // finish it.
    for (int i = 0; i < 10; ++i) clip.Update(0.05f);
    EXPECT_EQ(clip.Alpha(), 0.0f);
    EXPECT_EQ(clip.PictureTexture(), nullptr);
    device.ClearDraws();
    clip.Render();
    EXPECT_TRUE(device.Draws().empty());
}

TEST_F(OverlayClipTest, PlaybackTable) {
    struct Case {
        const char* what;
        int frames, fps, loopFirst, loopLast;
        bool loop;
        bool endsByItself;
        int firstSeen, lastSeen;
    };
    // At -25 the first step goes below 0 and comes out at frame 4, and the clip goes round without
    // ever stopping, even with no loop set. Where a clip does not end by itself, lastSeen is the
    // smallest index seen.
    const Case cases[] = {
        {"single-frame loop keeps frame 0", 5, 25, 0, 0, true, false, 0, 0},
        {"without a loop it plays once", 5, 25, 0, 0, false, true, 0, 4},
        {"a negative rate wraps to the last frame", 5, -25, 0, 0, false, false, 4, 0},
    };
    for (const Case& c : cases) {
        ClipDescriptor d = Descriptor(Frames(c.frames));
        d.framesPerSecond = c.fps;
        d.loopEnabled = c.loop ? 1 : 0;
        d.loopFirst = c.loopFirst;
        d.loopLast = c.loopLast;
        OverlayClip clip(&d, device);
        clip.Start();
        // 300 steps of 0.75 frames cover 225 frames, 45 times the length of the clip, so one still
        // playing then does not end by itself.
        const std::vector<int> seen = Play(clip, 0.03f, 300);
        EXPECT_EQ(clip.IsStopped(), c.endsByItself) << c.what;
        ASSERT_FALSE(seen.empty()) << c.what;
        EXPECT_EQ(seen.front(), c.firstSeen) << c.what;
        if (c.endsByItself) {
            EXPECT_EQ(seen.back(), c.lastSeen) << c.what;
        } else {
            EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), c.lastSeen) << c.what;
        }
    }
}

TEST_F(OverlayClipTest, StartOnAPlayingClipDoesNothingAndToggleReleasesTheLoop) {
    ClipDescriptor d = Descriptor(Frames(10));
    d.loopEnabled = 1;
    d.loopLast = 4;
    OverlayClip clip(&d, device);
    // The first toggle starts the stopped clip; the one further down releases the loop, so the
    // clip runs on to frame 9 before it stops.
    clip.Command(COMMAND_TOGGLE, nullptr);
    Play(clip, 0.03f, 4);
    const float position = clip.PlayPosition();
    clip.Command(COMMAND_START, nullptr);
    // A second start must not rewind: the position is compared exactly, with no update in between.
    EXPECT_EQ(clip.PlayPosition(), position);
    clip.Command(COMMAND_TOGGLE, nullptr);
    EXPECT_EQ(Play(clip, 0.03f, 100).back(), 9);
    EXPECT_TRUE(clip.IsStopped());

    // A clip without frames stops as soon as it is released; without fade-out it vanishes.
    OverlayClip empty(nullptr, device);
    empty.Start();
    empty.Update(0.01f);
    EXPECT_FALSE(empty.IsStopped());
    empty.Command(COMMAND_STOP, nullptr);
    empty.Update(0.01f);
    EXPECT_TRUE(empty.IsStopped());
    EXPECT_EQ(empty.Alpha(), 0.0f);
}

TEST_F(OverlayClipTest, TheToggleKeyActsOncePerPressOnItsRow) {
    // The keys are always put into row 0, so rows 25 and -1 only react if they are treated as row
    // 0.
    for (const std::int32_t row : {0, 25, -1}) {
        ClipDescriptor d = Descriptor(Frames(10));
        d.loopEnabled = 1;
        d.loopLast = 4;
        d.toggleKey = DIK_SPACE;
        d.toggleRow = row;
        OverlayClip clip(&d, device);
        std::uint8_t keys[256] = {};
        // The high bit marks a key as held down, as in DirectInput's keyboard state.
        keys[DIK_SPACE] = 0x80;
        InputStateTable::Instance().SetRow(0, keys);
        // A key already down at a clip's first update counts as a press and starts it.
        clip.Update(0.03f);
        EXPECT_FALSE(clip.IsStopped()) << row;
        // Held down: the loop is not released, however long.
        Play(clip, 0.03f, 100);
        EXPECT_FALSE(clip.IsStopped()) << row;
        // One update with the key up has to come in between; only then is the next key-down a new
        // press, which releases the loop.
        InputStateTable::Instance().Clear();
        clip.Update(0.03f);
        InputStateTable::Instance().SetRow(0, keys);
        EXPECT_EQ(Play(clip, 0.03f, 100).back(), 9) << row;
        EXPECT_TRUE(clip.IsStopped()) << row;
    }
}

TEST_F(OverlayClipTest, VertexAlphaFollowsOpacitiesCornersFadeAndPulse) {
    ClipDescriptor d = Descriptor(Frames(3));
    d.fadeIn = 1;
    d.pictureCornerAlpha = {255, 200, 100, 0};  // top-left, top-right, bottom-left, bottom-right
    d.pictureCornerColor = {RgbColor{1, 2, 3, 0}, RgbColor{4, 5, 6, 0}, RgbColor{7, 8, 9, 0}, RgbColor{10, 11, 12, 0}};
    d.textOpacity = 200;
    OverlayClip clip(&d, device);
    clip.Start();
    // With fade-in the clip starts fully transparent, and only updates raise its alpha.
    EXPECT_EQ(clip.Alpha(), 0.0f);
    clip.Update(0.1f);  // alpha 0.4: t = 102, fade cut 153
    // Vertices in drawing order: bottom-left, top-left, bottom-right, top-right.
    const auto picture = Vertices(*clip.PictureQuad());
    // Vertex alpha is corner alpha plus opacity, less the fade cut and 255, and is held at 0: the
    // bottom-left corner comes to -53 and shows 0. The colour is that of the corner and does not
    // depend on the fade.
    EXPECT_EQ(picture[0].diffuse, 0x00070809u);                        // 100 + 255 - 153 - 255 < 0
    EXPECT_EQ(picture[1].diffuse, 0x66010203u);                        // 255 + 255 - 153 - 255 = 102
    EXPECT_EQ(picture[2].diffuse, 0x000A0B0Cu);
    // The cast comes before the shift, so the alpha is moved into the top byte as an unsigned
    // number.
    EXPECT_EQ(picture[3].diffuse, static_cast<std::uint32_t>(47) << 24 | 0x040506u);  // 200 - 153
    const auto text = Vertices(*clip.TextQuad());
    EXPECT_EQ(text[1].diffuse >> 24, 47u);  // 255 + 200 - 0 - 153 - 255

    // The first 0.1 s brought 0.4, so 0.2 s more would pass 1; the alpha stops there and the fade
    // cut becomes 0.
    clip.Update(0.2f);  // fully in: every vertex of a plain corner shows t(alpha) = 255
    EXPECT_EQ(Vertices(*clip.PictureQuad())[1].diffuse >> 24, 255u);
    EXPECT_EQ(Vertices(*clip.TextQuad())[1].diffuse >> 24, 200u);

    d.pulseEnabled = 1;
    // Without smoothing only the direction of the pulse counts: hidden while it rises, fully shown
    // while it falls.
    d.pulseSmooth = 0;
    d.pulseUpSpeed = 1.0f;
    d.pulseDownSpeed = 1.0f;
    d.fadeIn = 0;
    OverlayClip blinking(&d, device);
    blinking.Start();
    blinking.Update(0.1f);  // rising: the blink hides the clip
    EXPECT_EQ(Vertices(*blinking.PictureQuad())[1].diffuse >> 24, 0u);
    blinking.Update(1.0f);  // past the top: falling shows it
    EXPECT_EQ(Vertices(*blinking.PictureQuad())[1].diffuse >> 24, 255u);
}

TEST_F(OverlayClipTest, SwitchChangesUploadTheSameFrameAgainWithItsSecondImage) {
    const Image first = FrameWithRect(16, 16, 0, 0, 16, 16, 0xFFFF0000u);
    Image second = first;
    second.At(5, 5) = 0xFF00FF00u;
    ClipDescriptor d = Descriptor(WriteClip(dir, "switch.mvc", {first}, {second}));
    // The clip has a single frame; the loop keeps it playing, so the second update is still on the
    // same frame.
    d.loopEnabled = 1;
    d.switchSlot = 3;
    OverlayClip clip(&d, device);
    clip.Start();
    clip.Update(0.01f);
    EXPECT_EQ(clip.PictureTexture()->Pixel(5, 5), 0xFFFF0000u);
    SwitchTable[3].flag = 1;
    // The frame index has not changed, so the upload has to be caused by the changed flag;
    // otherwise the red picture would stay.
    clip.Update(0.01f);
    EXPECT_EQ(clip.PictureTexture()->Pixel(5, 5), 0xFF00FF00u);
}

TEST_F(OverlayClipTest, AStillImageIsCentredAtItsOwnSize) {
    std::string error;
    const auto png = EncodePng(FrameWithRect(30, 20, 0, 0, 30, 20, 0xFF123456u));
    const auto path = dir.Path() / "still.png";
    ASSERT_TRUE(WriteFileBytes(path, png, error)) << error;
    ClipDescriptor d = Descriptor(path);
    d.stillImage = 1;
    OverlayClip clip(&d, device);
    // Size, texture and quad of a still image are there right after construction, before the clip
    // is started.
    EXPECT_EQ(clip.PictureWidth(), 30);
    EXPECT_EQ(clip.PictureHeight(), 20);
    ASSERT_NE(clip.PictureTexture(), nullptr);
    const auto quad = Vertices(*clip.PictureQuad());
    EXPECT_FLOAT_EQ(quad[0].x, -15.0f);
    EXPECT_FLOAT_EQ(quad[0].y, -10.0f);
    EXPECT_FLOAT_EQ(quad[3].x, 15.0f);
    EXPECT_FLOAT_EQ(quad[3].y, 10.0f);
    // The right edge takes the last pixel, 29, divided by the width of the texture, which need not
    // be the width of the picture.
    EXPECT_FLOAT_EQ(quad[3].u, 29.0f / static_cast<float>(clip.PictureTexture()->Width()));
    clip.Start();
    clip.Update(0.01f);
    // A full second passes without a loop, far longer than one frame lasts, and the still image
    // must neither end nor lose its texture.
    for (int i = 0; i < 10; ++i) clip.Update(0.1f);
    clip.Render();
    EXPECT_EQ(device.Draws().size(), 1u);
    EXPECT_NE(clip.PictureTexture(), nullptr);
}

TEST_F(OverlayClipTest, NewTextFadesOutIsRasterizedAndFadesIn) {
    ClipDescriptor d = Descriptor(Frames(3));
    d.loopEnabled = 1;
    d.textRect = {-100.0f, -20.0f, 2000.0f, 40.0f};
    OverlayClip clip(&d, device);
    // The requested width of 2000 is limited to 1024.
    EXPECT_EQ(clip.TextRect()[2], 1024.0f);
    clip.Start();
    TextStyle same = clip.Style();
    // Setting the style the clip already has is no change, so a whole second of updates starts no
    // worker.
    clip.SetTextStyle(&same);
    for (int i = 0; i < 20; ++i) clip.Update(0.05f);
    EXPECT_FALSE(clip.IsRasterizing());
    EXPECT_EQ(clip.TextTexture(), nullptr);

    TextStyle style = clip.Style();
    style.SetText("Velk");
    clip.Command(COMMAND_SET_CONTENT, &style);
    while (clip.TextAlpha() > 0.0f) clip.Update(0.05f);
    // The worker starts only after the old text has faded out completely, on the update after its
    // alpha reached 0.
    clip.Update(0.05f);
    EXPECT_TRUE(clip.IsRasterizing());
    // Not accepted while the worker runs.
    TextStyle other = style;
    other.SetText("Other");
    clip.SetTextStyle(&other);
    // The refused style leaves no trace: the clip keeps the text its worker is drawing.
    EXPECT_EQ(clip.Style().Text(), "Velk");
    clip.Render();
    for (const DrawRecord& draw : device.Draws()) EXPECT_NE(draw.state.textures[0], clip.TextTexture());
    WaitForText(clip);
    ASSERT_NE(clip.TextTexture(), nullptr);
    EXPECT_EQ(clip.TextTexture()->Width(), 1024u);
    // The height of 40 is rounded up to 64, so the text ends at v = 40 / 64, while the width of
    // 1024 fills its texture and ends at u = 1.
    EXPECT_EQ(clip.TextTexture()->Height(), 64u);
    const auto quad = Vertices(*clip.TextQuad());
    // The right edge is -100 + 1024, using the limited width, and the top is -20 + 40.
    EXPECT_FLOAT_EQ(quad[3].x, 924.0f);
    EXPECT_FLOAT_EQ(quad[3].y, 20.0f);
    EXPECT_FLOAT_EQ(quad[3].u, 1.0f);
    EXPECT_FLOAT_EQ(quad[0].v, 40.0f / 64.0f);
    for (int i = 0; i < 10; ++i) clip.Update(0.05f);
    EXPECT_EQ(clip.TextAlpha(), 1.0f);
    device.ClearDraws();
    clip.Render();
    // The picture is drawn first and the text over it.
    ASSERT_EQ(device.Draws().size(), 2u);
    EXPECT_EQ(device.Draws()[1].state.textures[0], clip.TextTexture());

    // Empty text releases the texture.
    TextStyle empty = clip.Style();
    empty.SetText("");
    clip.SetTextStyle(&empty);
    while (clip.TextAlpha() > 0.0f) clip.Update(0.05f);
    // Empty text takes the same way, fade-out and then a pass of its own, and only that pass drops
    // the texture.
    clip.Update(0.05f);
    WaitForText(clip);
    EXPECT_EQ(clip.TextTexture(), nullptr);
}

TEST_F(OverlayClipTest, OnlyOneTextWorkerRunsAtATimeAndDestructionWaitsForIt) {
    ClipDescriptor d = Descriptor(Frames(3));
    // Held by pointer so that it can be destroyed while the second clip lives on.
    auto first = std::make_unique<OverlayClip>(&d, device);
    OverlayClip second(&d, device);
    TextStyle style = second.Style();
    style.SetText("Velk");
    // Brings both clips to the point where their next update would start a worker. Neither has
    // been started: text fades on a stopped clip too.
    for (OverlayClip* clip : {first.get(), &second}) {
        clip->SetTextStyle(&style);
        while (clip->TextAlpha() > 0.0f) clip->Update(0.1f);
    }
    // The flag is shared by all clips. While it is set the second clip has to wait, but it keeps
    // its request for a later update.
    TextWorkerBusy = true;  // another clip's worker
    second.Update(0.01f);
    EXPECT_FALSE(second.IsRasterizing());
    TextWorkerBusy = false;
    first->Update(0.01f);
    EXPECT_TRUE(first->IsRasterizing());
    // Destroyed while its worker may still run: the destructor waits.
    first.reset();
    // The flag must be free again once the destructor returns, or the second clip could not start
    // its worker below.
    EXPECT_FALSE(TextWorkerBusy);
    second.Update(0.01f);
    EXPECT_TRUE(second.IsRasterizing());
    WaitForText(second);
    EXPECT_NE(second.TextTexture(), nullptr);
}

TEST_F(OverlayClipTest, ATextWorkerThatCannotStartLeavesTheTextAndTheClipGoesOn) {
    ClipDescriptor d = Descriptor(Frames(3));
    d.loopEnabled = 1;
    OverlayClip clip(&d, device);
    clip.Start();
    TextStyle style = clip.Style();
    // "Velk" is drawn and shown in the first round. In the second a texture exists, so "Other" is
    // only faded out, and the next update is the one that would start its worker.
    for (const char* text : {"Velk", "Other"}) {
        style.SetText(text);
        clip.SetTextStyle(&style);
        while (clip.TextAlpha() > 0.0f) clip.Update(0.04f);
        if (clip.TextTexture() == nullptr) {
            clip.Update(0.04f);
            WaitForText(clip);
        }
    }
    // Holding on to the old texture also keeps its address taken, so a new one cannot be mistaken
    // for it in the last comparison.
    const std::shared_ptr<Texture> shown = clip.TextTexture();
    ASSERT_NE(shown, nullptr);
    const std::int32_t frame = clip.FrameIndex();
    {
        // Starting a worker fails only within this block, which holds exactly one update.
        test::TextWorkersCannotStart noThreads;
        clip.Update(0.04f);
    }
    EXPECT_FALSE(clip.IsRasterizing());
    // A failed start has to give the shared flag back, or no clip could draw text any more.
    EXPECT_FALSE(TextWorkerBusy);
    EXPECT_EQ(clip.TextTexture(), shown) << "the old text stays";
    EXPECT_EQ(clip.Style().Text(), "Other");
    // At 25 frames per second a step of 0.04 s is one whole frame, so a single update is enough to
    // see the clip move.
    EXPECT_NE(clip.FrameIndex(), frame) << "the clip played on";

    // The text is not set again: the request outlives the failure and the next update repeats it.
    clip.Update(0.04f);
    EXPECT_TRUE(clip.IsRasterizing()) << "tried again";
    WaitForText(clip);
    EXPECT_NE(clip.TextTexture(), shown);
}

TEST_F(OverlayClipTest, WithoutFadeOutStopMakesTheClipDisappearAtOnce) {
    const ClipDescriptor d = Descriptor(Frames(3));
    OverlayClip clip(&d, device);
    clip.Start();
    clip.Update(0.01f);
    clip.Stop();
    // The alpha drops to 0 within Stop itself, with no update between it and the check.
    EXPECT_EQ(clip.Alpha(), 0.0f);
    clip.Render();
    EXPECT_TRUE(device.Draws().empty());
}

}  // namespace
}  // namespace tamrix
