// Running a modal box in a test: acting on it once it is up, and failing the test instead of
// hanging when it does not close.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace tamrix {

// Calls open, which shows a modal box; action runs on the box once it is up.
inline void WithModalBox(const std::function<void(QWidget*)>& action, const std::function<void()>& open) {
    bool acted = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        acted = true;
        action(box);
    });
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
    EXPECT_TRUE(acted);
}

}  // namespace tamrix
