// One QApplication for the whole test program, created by the first test that needs widgets.
#pragma once

#include <QApplication>

namespace tamrix::test {

inline QApplication& EnsureApplication() {
    static int argc = 1;
    static char name[] = "tamrix-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

}  // namespace tamrix::test
