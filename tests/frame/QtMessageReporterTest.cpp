// The program's message box: shown modal with its text, caption and icon, never under a splash
// that is still up.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QWidget>

#include "frame/QtMessageReporter.h"
#include "tests/frame/ModalBox.h"
#include "tests/frame/QtTestApplication.h"

namespace tamrix {
namespace {

TEST(QtMessageReporterTest, SplashGoesDownBeforeTheBoxAndOtherWindowsStay) {
    EnsureApplication();
    QWidget splash(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QWidget window;
    splash.show();
    window.show();

    WithModalBox(
        [&](QWidget* shown) {
            auto* box = qobject_cast<QMessageBox*>(shown);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), "Could not initialize.");
            EXPECT_EQ(box->windowTitle(), "Tamrix");
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            EXPECT_FALSE(splash.isVisible()) << "the splash is down while the box is up";
            EXPECT_TRUE(window.isVisible());
            box->close();
        },
        [] { QtMessageReporter().ShowMessage("Could not initialize.", "Tamrix", MessageReporter::ICON_ERROR); });
}

}  // namespace
}  // namespace tamrix
