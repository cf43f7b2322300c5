// Sound nodes heard through a loopback output: commands, the held-key toggle on a test clock,
// key rows, looping, destruction, and nodes left without a sound.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/audio/MusicManager.h"
#include "platform/audio/SoundSegment.h"
#include "platform/input/DirectInputKeys.h"
#include "scene/InputStateTable.h"
#include "scene/SoundNode.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavBytes.h"

namespace tamrix {
namespace {

// Drives SoundNode against a loopback MusicManager, so no real time passes. Two clocks move
// separately: Render pulls frames and advances playback, while now is the millisecond clock that
// nodes from Make read for the toggle delay. A test that depends on both must advance both. Keys
// reach the nodes through the InputStateTable singleton, which is cleared before and after each
// test so that no pressed key leaks into the next.
constexpr std::int32_t RATE = 44100;

class SoundNodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(audio.InitializeLoopback(RATE), AUDIO_OK);
        // The sound lasts 0.2 s, or 8820 frames at RATE, and the Render lengths in the tests are
        // chosen around that. It must be written before a node is made, since nodes load it by a
        // path relative to the temporary directory.
        dir.Write("Data/Beep.wav", test::ConstantWav(0.5f, 0.2));
        InputStateTable::Instance().Clear();
    }
    void TearDown() override {
        // Nodes were given a pointer to audio, so they are released here, while the fixture's
        // members still exist.
        for (SoundNode* node : nodes) node->Release();
        InputStateTable::Instance().Clear();
    }

    static SoundDescriptor Descriptor(const char* fileName, std::uint8_t key = 0, std::int32_t row = 0,
                                      std::uint8_t loop = 0) {
        SoundDescriptor descriptor{};
        // The descriptor starts zeroed and the last byte is never written, so the name stays
        // terminated even when strncpy cuts it short.
        std::strncpy(descriptor.fileName, fileName, sizeof descriptor.fileName - 1);
        descriptor.triggerKey = key;
        descriptor.keyRow = row;
        descriptor.loop = loop;
        return descriptor;
    }

    SoundNode* Make(const SoundDescriptor& descriptor) {
        // The lambda reads now on each call, so a test can move the clock after the node is made.
        auto* node = new SoundNode(&descriptor, &audio, [this] { return now; });
        node->AddRef();
        nodes.push_back(node);
        return node;
    }

    void Render(double seconds) {
        // Each frame takes two floats, one per channel, hence the doubling here and the halving in
        // the frame count below.
        std::vector<float> out(static_cast<std::size_t>(seconds * RATE) * 2);
        ASSERT_TRUE(audio.RenderFrames(out.data(), out.size() / 2));
    }

    static void PressKey(int row, std::uint8_t key, bool down) {
        // SetRow gets a whole row, so pressing one key also lifts the others in that row. The high
        // bit, 0x80, marks a key as down, as in DirectInput.
        std::uint8_t keys[InputStateTable::KEYS] = {};
        keys[key] = down ? 0x80 : 0;
        InputStateTable::Instance().SetRow(row, keys);
    }

    test::TempDir dir;
    // Declared after dir so that it is destroyed first: the old working directory is restored
    // before the temporary one is removed.
    test::ScopedWorkingDirectory cwd{dir.Path()};
    MusicManager audio;
    std::uint32_t now = 1000;
    std::vector<SoundNode*> nodes;
};

TEST_F(SoundNodeTest, NodesWithoutASoundIgnoreEverything) {
    dir.Write("Data/Broken.wav", "RIFF....WAVEdata");
    const SoundDescriptor missing = Descriptor("Data\\Missing.wav", DIK_SPACE);
    const SoundDescriptor broken = Descriptor("Data\\Broken.wav", DIK_SPACE);
    const SoundDescriptor good = Descriptor("Data\\Beep.wav", DIK_SPACE);
    // These two live on the stack and must not be released, because a Release without a prior
    // AddRef would destroy them.
    SoundNode withoutDescriptor(nullptr, &audio);
    SoundNode withoutAudio(&good, nullptr);
    SoundNode* nodesWithout[] = {&withoutDescriptor, &withoutAudio, Make(missing), Make(broken)};
    PressKey(0, DIK_SPACE, true);
    now += 10000;
    for (SoundNode* node : nodesWithout) {
        EXPECT_EQ(node->Segment(), nullptr);
        EXPECT_EQ(node->GetKind(), KIND_SOUNDNODE);
        EXPECT_EQ(node->GetTag(), NO_TAG);
        node->Command(COMMAND_START, nullptr);
        node->Command(COMMAND_TOGGLE, nullptr);
        node->Update(0.1f);
    }
    EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST_F(SoundNodeTest, StartLeavesAPlayingSoundAndItsStartTimeAlone) {
    SoundNode* node = Make(Descriptor("Data\\Beep.wav", DIK_SPACE));
    ASSERT_NE(node->Segment(), nullptr);
    node->Command(COMMAND_START, nullptr);
    Render(0.15);
    now += 400;
    node->Command(COMMAND_START, nullptr);
    // A restart would show below: 0.15 s and 0.1 s of rendering pass the 0.2 s end, but a sound
    // begun again here would still have 0.1 s left.
    EXPECT_EQ(node->Segment()->InstanceCount(), 1);
    Render(0.1);
    EXPECT_FALSE(node->Segment()->IsPlaying());  // not restarted: it ended at 0.2 s

    // The key may toggle 500 ms after the first start, which it could not after the second.
    now += 200;
    // The clock stands at 1600, which is 600 ms after the start at 1000 but only 200 ms after the
    // ignored one at 1400.
    PressKey(0, DIK_SPACE, true);
    node->Update(0.0f);
    EXPECT_TRUE(node->Segment()->IsPlaying());
}

TEST_F(SoundNodeTest, ToggleTwiceKeepsStoppedAndRestartsPlaying) {
    SoundNode* node = Make(Descriptor("Data\\Beep.wav"));
    node->Command(COMMAND_TOGGLE, nullptr);
    node->Command(COMMAND_TOGGLE, nullptr);
    EXPECT_FALSE(node->Segment()->IsPlaying());

    node->Command(COMMAND_START, nullptr);
    Render(0.15);
    node->Command(COMMAND_TOGGLE, nullptr);
    node->Command(COMMAND_TOGGLE, nullptr);
    // Resuming at 0.15 s would have ended the sound within this 0.1 s, so still playing proves
    // that the second toggle began it afresh.
    Render(0.1);
    EXPECT_TRUE(node->Segment()->IsPlaying());  // from its beginning again
    Render(0.15);
    EXPECT_FALSE(node->Segment()->IsPlaying());

    node->Command(COMMAND_START, nullptr);
    node->Command(COMMAND_SET_CONTENT, nullptr);
    node->Command(99, nullptr);
    EXPECT_TRUE(node->Segment()->IsPlaying());
    node->Command(COMMAND_STOP, nullptr);
    EXPECT_FALSE(node->Segment()->IsPlaying());
}

TEST_F(SoundNodeTest, HeldKeyTogglesAtMostEveryHalfSecond) {
    SoundNode* node = Make(Descriptor("Data\\Beep.wav", DIK_SPACE, 0, 1));
    PressKey(0, DIK_SPACE, true);
    // The node is made at 1000, and the delay counts from there. At 1499 only 499 ms have passed,
    // at 1500 the sound starts, and each later toggle again needs 500 ms since the one before.
    struct Step {
        std::uint32_t at;
        bool playing;
    } steps[] = {{1000, false}, {1499, false}, {1500, true}, {1999, true}, {2000, false}, {2500, true}};
    for (const Step& step : steps) {
        now = step.at;
        node->Update(0.016f);
        EXPECT_EQ(node->Segment()->IsPlaying(), step.playing) << "at " << step.at;
    }
    PressKey(0, DIK_SPACE, false);
    now = 5000;
    node->Update(0.016f);
    EXPECT_TRUE(node->Segment()->IsPlaying());

    // A start older than half a second lets the first toggle come at once, across the clock's wrap.
    now = 0xFFFFFF00u;
    SoundNode* fresh = Make(Descriptor("Data\\Beep.wav", DIK_SPACE));
    PressKey(0, DIK_SPACE, true);
    // Unsigned subtraction carries over the wrap: 0x100 - 0xFFFFFF00 is 0x200, or 512 ms, just
    // past the limit.
    now = 0x100u;
    fresh->Update(0.016f);
    EXPECT_TRUE(fresh->Segment()->IsPlaying());
}

TEST_F(SoundNodeTest, KeyRowsOutsideTheTableReadRowZero) {
    struct Case {
        std::int32_t row;
        int readsRow;
    } cases[] = {{25, 0}, {-1, 0}, {24, 24}, {3, 3}};
    for (const Case& c : cases) {
        SoundNode* node = Make(Descriptor("Data\\Beep.wav", DIK_SPACE, c.row));
        InputStateTable::Instance().Clear();
        // The decoy is row 1 when row 0 is expected and row 0 otherwise, so a wrong fallback would
        // start the sound too early.
        PressKey(c.readsRow == 0 ? 1 : 0, DIK_SPACE, true);  // a row the node must not read
        now += 1000;
        node->Update(0.0f);
        EXPECT_FALSE(node->Segment()->IsPlaying()) << "row " << c.row;
        PressKey(c.readsRow, DIK_SPACE, true);
        node->Update(0.0f);
        EXPECT_TRUE(node->Segment()->IsPlaying()) << "row " << c.row;
        node->Command(COMMAND_STOP, nullptr);
    }
}

TEST_F(SoundNodeTest, LoopingSoundRepeatsUntilTheNodeGoes) {
    const SoundDescriptor looping = Descriptor("Data\\Beep.wav", 0, 0, 1);
    auto* node = new SoundNode(&looping, &audio);
    node->AddRef();
    node->Command(COMMAND_START, nullptr);
    Render(0.7);
    EXPECT_TRUE(node->Segment()->IsPlaying());
    // This node is not in nodes, so its single reference is dropped here and TearDown does not
    // release it again.
    node->Release();
    EXPECT_EQ(audio.PlayingCount(), 0);
}

}  // namespace
}  // namespace tamrix
