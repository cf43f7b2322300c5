// The program's message box: shown modal with its text, caption and icon, never under a splash
// that is still up.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "frame/QtMessageReporter.h"
#include "tests/frame/QtTestApplication.h"

namespace tamrix {
namespace {

TEST(QtMessageReporterTest, SplashGoesDownBeforeTheBoxAndOtherWindowsStay) {
    EnsureApplication();
    QWidget splash(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QWidget window;
    splash.show();
    window.show();

    bool boxSeen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        boxSeen = true;
        EXPECT_EQ(box->text(), "Could not initialize.");
        EXPECT_EQ(box->windowTitle(), "Tamrix");
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_FALSE(splash.isVisible()) << "the splash is down while the box is up";
        EXPECT_TRUE(window.isVisible());
        box->close();
    });
    // Fails the test instead of hanging when the box stays open.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "the box stayed open";
            box->close();
        }
    });
    guard.start(3000);
    QtMessageReporter().ShowMessage("Could not initialize.", "Tamrix", MessageReporter::ICON_ERROR);
    EXPECT_TRUE(boxSeen);
}

}  // namespace
}  // namespace tamrix
