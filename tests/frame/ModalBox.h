// Running a modal box in a test: acting on it once it is up, and failing the test instead of
// hanging when it does not close.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace tamrix {

// Calls open, which shows a modal box at once or a little later (a button pressed from the
// keyboard clicks after showing itself down); action runs on the box once it is up. Fails the
// test instead of hanging when the box does not come or does not close.
inline void WithModalBox(const std::function<void(QWidget*)>& action, const std::function<void()>& open) {
    bool acted = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget(); box != nullptr && !acted) {
            acted = true;
            watch.stop();
            action(box);
        }
    });
    watch.start(0);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "the box stayed open";
            box->close();
        }
    });
    guard.start(3000);
    open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return acted; }, 3000)) << "no box came";
}

}  // namespace tamrix
