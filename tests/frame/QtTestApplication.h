// The one QApplication of a Qt test program, made on first use and kept to the end: destroying
// it among the exit-time destructors crashes in Qt's input-device teardown.
#pragma once

#include <QApplication>

namespace tamrix {

inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "frame_qt_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    static_cast<void>(application);
}

}  // namespace tamrix
