// The ball: jump rules, hit and rolling volumes from contact reports, push directions.
#include <gtest/gtest.h>

#include "game/Ball.h"
#include "platform/audio/MusicManager.h"
#include "platform/audio/SoundSegment.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/Simulator.h"
#include "platform/render/recording/RecordingRenderDevice.h"
#include "scene/Camera.h"
#include "scene/SoundNode.h"
#include "tests/game/GameFixtures.h"

namespace tamrix {
namespace {

// Checks the ball's rules by calling it directly: a test sets the ball's state or hands it a
// contact report made by hand, then reads back velocity, flags and sounds. The fixture fills a
// small Data folder, enters it, and makes one ball with a body in a simulator that the tests
// themselves do not step. Three tests run a table of cases on that same ball, so a case has to
// clear what an earlier one left behind.
class BallTest : public ::testing::Test {
protected:
    // The comma operator writes the data files before the path is handed on, so the folder is
    // filled by the time the directory and then the ball are set up.
    BallTest() : directory((test::WriteGameData(folder, {}), folder.Path())) {
        audio.InitializeLoopback(44100);
        ball = std::make_unique<Ball>(device, camera, &audio);
        ball->CreateBody(&simulator);
    }

    float VelocityY() const { return ball->Body()->GetVelocity().y; }

    // The order of these fields matters. They are built from top to bottom, so the folder exists
    // before the directory uses it, and destroyed from bottom to top, so the ball goes before the
    // device, camera, audio and simulator it was given.
    test::TempDir folder;
    test::ScopedWorkingDirectory directory;
    RecordingRenderDevice device;
    Camera camera;
    MusicManager audio;
    Simulator simulator{SimulatorCapacity{2, 1, 0, 1, 3, 3, 0, 0, 0, 1, 200, -1}, {0.0f, -100.0f, 0.0f}};
    std::unique_ptr<Ball> ball;
};

TEST_F(BallTest, JumpsOnlyOnceLandedAndAtLeastOneSecondAfterTheLastJump) {
    struct Case {
        bool onGround;
        float sinceJump;
        bool jumps;
    };
    // The time limit is inclusive: 0.99 s is too soon, exactly 1.0 s is enough. The jump of 1000
    // on the ball's mass of 20 gives the expected speed of 1000 / 20 = 50.
    const Case cases[] = {{false, 10.0f, false}, {true, 0.99f, false}, {true, 1.0f, true}, {true, 10.0f, true}};
    for (const Case& c : cases) {
        ball->Body()->SetVelocity({0.0f, 0.0f, 0.0f});
        ball->onGround = c.onGround;
        ball->sinceJump = c.sinceJump;
        ball->Jump(1000.0f);
        EXPECT_FLOAT_EQ(VelocityY(), c.jumps ? 50.0f : 0.0f) << c.onGround << " " << c.sinceJump;
        EXPECT_EQ(ball->JumpSound()->Segment()->IsPlaying(), c.jumps);
        EXPECT_EQ(ball->sinceJump, c.jumps ? 0.0f : c.sinceJump);
        EXPECT_EQ(ball->onGround, c.onGround && !c.jumps);
        // Without this stop, the sound of the third case could still be playing and hide a missing
        // one in the fourth.
        ball->JumpSound()->Command(COMMAND_STOP, nullptr);
    }
}

TEST_F(BallTest, DownwardContactLandsTheBallAndTimeSinceJumpCounts) {
    ball->Update(0.5f);
    // A new ball starts with 10 s since its last jump, so 0.5 s later it reads 10.5.
    EXPECT_FLOAT_EQ(ball->sinceJump, 10.5f);
    CollisionReport report;
    report.bodyA = ball->Body();
    report.relativeVelocity = {0.0f, 1.0f, 0.0f};
    ball->OnContact(report);
    EXPECT_FALSE(ball->onGround) << "moving up is no landing";
    EXPECT_EQ(ball->sinceContact, 0.0f);
    report.relativeVelocity = {0.0f, -0.5f, 0.0f};
    ball->OnContact(report);
    EXPECT_TRUE(ball->onGround);
}

TEST_F(BallTest, HitSoundStartsAboveImpactFiveWithItsVolume) {
    struct Case {
        float impact;
        bool plays;
        std::int32_t volume;
    };
    // The limit of 5 is exclusive. At exactly 5 the volume stays at the 0 set before the contact,
    // which shows that the segment was left alone.
    const Case cases[] = {{5.0f, false, 0}, {5.0001f, true, -475}, {10.0f, true, -451}, {250.0f, true, -1}};
    for (const Case& c : cases) {
        SoundSegment& hit = *ball->HitSound()->Segment();
        hit.Stop();
        hit.SetVolume(0);
        CollisionReport report;
        report.bodyA = ball->Body();
        report.relativeVelocity = {0.0f, -c.impact, 0.0f};
        report.normal = {0.0f, 1.0f, 0.0f};
        ball->OnContact(report);
        EXPECT_EQ(hit.IsPlaying(), c.plays) << c.impact;
        EXPECT_EQ(hit.GetVolume(), c.volume) << c.impact;
    }
}

TEST_F(BallTest, RollingVolumeFollowsTheSpeedUpToThirty) {
    struct Case {
        float speed;
        std::int32_t volume;
    };
    const Case cases[] = {{0.0f, -9600}, {3.0f, -9600}, {10.0f, -4000}, {30.0f, 0}, {50.0f, 0}};
    for (const Case& c : cases) {
        // Only the body's own velocity differs between the cases, so the volume must come from it
        // and not from the report.
        ball->Body()->SetVelocity({0.0f, 0.0f, c.speed});
        CollisionReport report;
        report.bodyA = ball->Body();
        ball->OnContact(report);
        EXPECT_EQ(ball->RollSound()->Segment()->GetVolume(), c.volume) << c.speed;
    }
    // Airborne for more than 0.1 s: silent again.
    ball->Update(0.11f);
    // The last case left the volume at 0, so the silence can only come from the update.
    EXPECT_EQ(ball->RollSound()->Segment()->GetVolume(), AUDIO_VOLUME_SILENT);
}

TEST_F(BallTest, PushesAndTurnsAreRelativeToTheHeading) {
    ball->Body()->SetVelocity({0.0f, 0.0f, 0.0f});
    ball->PushLeft(200.0f);
    EXPECT_NEAR(ball->Body()->GetVelocity().x, -10.0f, 1e-4f);
    EXPECT_NEAR(ball->Body()->GetVelocity().z, 0.0f, 1e-4f);
    EXPECT_GT(Length(ball->Body()->GetAngularMomentum()), 0.0f) << "pushed above the centre, the ball spins";
    ball->Body()->SetVelocity({0.0f, 0.0f, 0.0f});
    ball->TurnLeft(1.5707964f);
    // The quarter turn left makes forward point to -x, so 200 on a mass of 20 gives -10 there. The
    // push backward cancels it, and right is now +z.
    ball->PushForward(200.0f);
    EXPECT_NEAR(ball->Body()->GetVelocity().x, -10.0f, 1e-4f);
    ball->PushBackward(200.0f);
    ball->PushRight(200.0f);
    EXPECT_NEAR(ball->Body()->GetVelocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(ball->Body()->GetVelocity().z, 10.0f, 1e-4f);
}

TEST_F(BallTest, ResetPlacesTheBallAboveTheStartAndStartsTheSilentRollingSound) {
    ball->Body()->SetPosition({50.0f, -300.0f, 7.0f});
    ball->TurnRight(2.0f);
    ball->Update(0.02f);
    EXPECT_TRUE(ball->Fell());
    ball->Reset();
    EXPECT_EQ(ball->Position().y, 20.0f);
    EXPECT_EQ(ball->Heading(), 0.0f);
    EXPECT_TRUE(ball->RollSound()->Segment()->IsPlaying());
    EXPECT_EQ(ball->RollSound()->Segment()->GetVolume(), AUDIO_VOLUME_SILENT);
    ball->Update(0.02f);
    EXPECT_FALSE(ball->Fell());
    ball->StopSounds();
    EXPECT_FALSE(ball->RollSound()->Segment()->IsPlaying());
}

}  // namespace
}  // namespace tamrix
