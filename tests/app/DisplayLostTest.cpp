// The real program whose X server goes away under it: it stores its settings record and ends
// with a failure status of its own, not by a signal (no abort, no core dump).
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/app/ProgramRun.h"

namespace tamrix::test {
namespace {

TEST(DisplayLostTest, ProgramStoresItsSettingsAndEndsWithAFailureStatus) {
    XServer server({"-screen", "0", "1024x768x24"});
    ASSERT_FALSE(server.Display().isEmpty()) << "Xvfb did not start";
    TempDir config;
    QProcess game;
    StartGame(game, config, QProcessEnvironment::systemEnvironment(), server.Display());
    ASSERT_TRUE(game.waitForStarted());
    const WindowPlace launcher = FindLauncher(server.Display());
    ASSERT_FALSE(launcher.id.isEmpty()) << "the launcher did not appear";
    // Frames are running; the record the start wrote is taken away, so only the end can bring
    // it back.
    const QRect view(launcher.geometry.topLeft() + QPoint(0, 48), QSize(640, 480));
    ASSERT_TRUE(AwaitLevel(view, server.Display())) << "the render view shows the level";
    const std::filesystem::path record = config.Path() / "Norvanta" / "Tamrix" / "Settings";
    ASSERT_TRUE(Await([&] { return std::filesystem::exists(record); })) << "the start stores the settings record";
    ASSERT_TRUE(std::filesystem::remove(record));

    server.Kill();
    ASSERT_TRUE(AwaitEnd(game, SLOW_MACHINE_MS)) << "the program ends when its display is gone";
    const std::string errors = QString::fromLocal8Bit(game.readAllStandardError()).toStdString();
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "ended by a signal:\n" << errors;
    EXPECT_NE(game.exitCode(), 0) << errors;
    ASSERT_TRUE(std::filesystem::exists(record)) << errors;
    EXPECT_EQ(std::filesystem::file_size(record), 992u);
}

}  // namespace
}  // namespace tamrix::test
