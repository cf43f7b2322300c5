// The program's end while a text worker still draws after every wait has run out: the process
// ends with the program's exit code, and the worker never draws once the application is gone.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>

#include "overlay/TextWorker.h"
#include "platform/text/FontRasterizer.h"

namespace tamrix {
namespace {

using namespace std::chrono_literals;

constexpr int PROGRAM_EXIT_CODE = 3;
constexpr int DREW_AFTER_THE_APPLICATION = 99;

// The program's end in its order, with the waits cut short: the owner's wait for its worker, the
// font system's close, then the application object. The worker holds its rasterizer past both.
int EndTheProgramWhileAWorkerDraws() {
    static int argc = 1;
    static char name[] = "tamrix-test";
    static char* argv[] = {name, nullptr};
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    FontSystemScope fonts(50ms);
    std::atomic<bool> busy{false};
    std::atomic<bool> applicationGone{false};
    std::atomic<bool> drewAfterTheApplication{false};
    std::promise<void> drawing;
    std::promise<void> release;
    {
        TextWorker owner(busy);
        owner.Start([&, released = release.get_future().share()] {
            FontRasterizer canvas(64, 16);
            drawing.set_value();
            released.wait();
            drewAfterTheApplication = applicationGone.load();
            canvas.SelectFont(LogFont{});
            canvas.DrawText(0, 0, "Velk");
            return std::optional<Image>();
        });
        drawing.get_future().wait();
        owner.WaitOrLeave(50ms);
    }
    fonts.CloseOrEndProcess(PROGRAM_EXIT_CODE);
    application.reset();
    applicationGone = true;
    release.set_value();
    while (busy) std::this_thread::sleep_for(1ms);
    return drewAfterTheApplication ? DREW_AFTER_THE_APPLICATION : 0;
}

TEST(TextWorkerExitDeathTest, AWorkerDrawingPastEveryWaitEndsTheProcessWithTheProgramsCode) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(EndTheProgramWhileAWorkerDraws()), ::testing::ExitedWithCode(PROGRAM_EXIT_CODE), "");
}

}  // namespace
}  // namespace tamrix
