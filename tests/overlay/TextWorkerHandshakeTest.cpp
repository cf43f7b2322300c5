// The text worker's handshake: one worker of a kind at a time, the result picked up once, a
// worker left running keeps the busy flag until it really ends, and an owner may go away while
// its worker runs. Built with the sanitizers by the sanitizer tree.
#include "overlay/TextWorker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "tests/support/TextWorkerStartFailure.h"

namespace tamrix {
namespace {

using namespace std::chrono_literals;

// A job that waits until released and then gives a w by 1 image.
TextWorker::Job HeldJob(std::shared_future<void> release, int w) {
    return [release, w]() -> std::optional<Image> {
        release.wait();
        return Image(w, 1, 0xff00ff00u);
    };
}

// Polls until flag clears or 10 s pass; true when it cleared.
bool Clears(const std::atomic<bool>& flag) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (flag && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    return !flag;
}

// Polls TryTake for up to 10 s; true when the result was taken.
bool Taken(TextWorker& worker, std::optional<Image>& image) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!worker.TryTake(image)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

TEST(TextWorkerHandshakeTest, OneWorkerOfAKindAtATimeAndItsResultIsTakenOnce) {
    std::atomic<bool> busy{false};
    TextWorker first(busy);
    TextWorker second(busy);
    std::promise<void> release;
    ASSERT_TRUE(first.MayStart());
    first.Start(HeldJob(release.get_future().share(), 7));
    EXPECT_TRUE(busy);
    EXPECT_FALSE(first.MayStart());
    EXPECT_FALSE(second.MayStart()) << "another owner's worker runs";
    std::optional<Image> image;
    EXPECT_FALSE(first.TryTake(image)) << "still running";
    EXPECT_FALSE(second.TryTake(image)) << "nothing started";

    release.set_value();
    ASSERT_TRUE(Taken(first, image));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 7);
    EXPECT_FALSE(busy) << "cleared by the time the result is taken";
    EXPECT_TRUE(second.MayStart());
    EXPECT_FALSE(first.TryTake(image)) << "taken once";
}

TEST(TextWorkerHandshakeTest, AFailedRunGivesNoImage) {
    std::atomic<bool> busy{false};
    TextWorker worker(busy);
    worker.Start([] { return std::optional<Image>(); });
    std::optional<Image> image = Image(1, 1);
    ASSERT_TRUE(Taken(worker, image));
    EXPECT_FALSE(image.has_value());
    EXPECT_FALSE(busy);
}

TEST(TextWorkerHandshakeTest, AWorkerWhoseThreadCannotStartLeavesNothingBehind) {
    std::atomic<bool> busy{false};
    TextWorker worker(busy);
    const TextWorker::Job job = [] { return std::optional<Image>(Image(4, 1)); };
    {
        test::TextWorkersCannotStart noThreads;
        EXPECT_FALSE(worker.Start(job));
    }
    EXPECT_FALSE(busy);
    EXPECT_TRUE(worker.MayStart());
    std::optional<Image> image;
    EXPECT_FALSE(worker.TryTake(image)) << "no job";

    EXPECT_TRUE(worker.Start(job));
    ASSERT_TRUE(Taken(worker, image));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 4);
}

TEST(TextWorkerHandshakeTest, AWorkerLeftRunningKeepsTheFlagUntilItEnds) {
    std::atomic<bool> busy{false};
    std::promise<void> release;
    auto owner = std::make_unique<TextWorker>(busy);
    owner->Start(HeldJob(release.get_future().share(), 3));
    owner->WaitOrLeave(20ms);
    EXPECT_TRUE(busy) << "still running after the wait";
    owner.reset();  // the owner goes away while its worker runs
    EXPECT_TRUE(busy);
    TextWorker next(busy);
    EXPECT_FALSE(next.MayStart()) << "no second worker beside the one left running";

    release.set_value();
    EXPECT_TRUE(Clears(busy));
    EXPECT_TRUE(next.MayStart());
}

TEST(TextWorkerHandshakeTest, DestructionWaitsForAWorkerThatEndsInTime) {
    std::atomic<bool> busy{false};
    std::promise<void> release;
    std::thread releaser;
    {
        TextWorker worker(busy);
        worker.Start(HeldJob(release.get_future().share(), 2));
        releaser = std::thread([&release] {
            std::this_thread::sleep_for(50ms);
            release.set_value();
        });
    }
    EXPECT_FALSE(busy) << "the destructor joined the worker, which had cleared the flag";
    releaser.join();
}

}  // namespace
}  // namespace tamrix
