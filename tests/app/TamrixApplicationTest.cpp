// The whole program run through its graphics-driver seam: a fatal error during start-up shows
// its box, writes the settings and ends with a failure status; closing the launcher ends the
// event loop with success.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <chrono>
#include <filesystem>

#include "app/LauncherDialog.h"
#include "app/ProgramOptions.h"
#include "app/SplashWindow.h"
#include "app/TamrixApplication.h"
#include "scene/SceneNode.h"
#include "tests/app/QtTestApplication.h"
#include "tests/frame/FakeGraphicsDriver.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

using std::chrono::milliseconds;

class TamrixApplicationTest : public ::testing::Test {
protected:
    TamrixApplicationTest() {
        test::EnsureApplication();
        // Ends a run that would otherwise hang, with a status no real run gives.
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
            QCoreApplication::exit(99);
        });
        guard.setSingleShot(true);
        guard.start(10000);
    }

    // A splash clock whose wait runs pending events, as the real one does while it keeps the
    // splash painted.
    SplashClock ProcessingClock() {
        return {[this] { return now; },
                [this](milliseconds step) {
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                    now += step;
                }};
    }

    // Each message box, once up, is noted and dismissed.
    void DismissBoxes() {
        QObject::connect(&dismisser, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxTexts.push_back(box->text().toStdString());
                box->accept();
            }
        });
        dismisser.start(20);
    }

    std::uintmax_t StoredBytes() const {
        const std::filesystem::path file = config.Path() / "Norvanta" / "Tamrix" / "Settings";
        return std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0;
    }

    static SceneNode* MakeLevel(RenderDevice&) { return new SceneNode; }

    test::TempDir config;
    ProgramOptions options;
    milliseconds now{0};
    QTimer guard;
    QTimer dismisser;
    std::vector<std::string> boxTexts;
};

TEST_F(TamrixApplicationTest, FatalErrorDuringTheSplashEndsTheProgramAfterItsBox) {
    DismissBoxes();
    TamrixApplication game(SettingsStore(config.Path()), &TamrixApplicationTest::MakeLevel, options);
    // No graphics driver: the graphics system cannot start.
    const int status = game.Run(ProcessingClock(), [] { return std::unique_ptr<GraphicsDriver>(); });
    EXPECT_EQ(status, LauncherDialog::EXIT_FATAL);
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_NE(boxTexts[0].find("This program will now exit."), std::string::npos) << boxTexts[0];
    EXPECT_EQ(StoredBytes(), 992u) << "the settings are written on the way out";
    EXPECT_EQ(game.Launcher(), nullptr);
}

TEST_F(TamrixApplicationTest, ClosingTheLauncherEndsTheEventLoopWithSuccess) {
    DismissBoxes();
    TamrixApplication game(SettingsStore(config.Path()), &TamrixApplicationTest::MakeLevel, options);
    QTimer::singleShot(300, [&game] {
        ASSERT_NE(game.Launcher(), nullptr);
        game.Launcher()->close();
    });
    const int status = game.Run(ProcessingClock(), [] { return FakeGraphicsDriver::Typical(); });
    EXPECT_EQ(status, LauncherDialog::EXIT_CLOSED);
    EXPECT_TRUE(boxTexts.empty());
    EXPECT_EQ(StoredBytes(), 992u);
}

}  // namespace
}  // namespace tamrix
