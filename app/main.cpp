// Entry point of the game: sets up OpenGL 3.3 core for every window, then runs the launcher.
#include <QApplication>
#include <QSurfaceFormat>

#include "app/SplashWindow.h"
#include "app/TamrixApplication.h"

int main(int argc, char** argv) {
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);

    QApplication application(argc, argv);
    // The launcher is hidden and shown around full-screen play; only closing it ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    tamrix::TamrixApplication game(tamrix::SettingsStore::ForCurrentUser());
    if (!game.InitInstance(tamrix::SplashClock::Steady())) {
        return game.ExitInstance(1);
    }
    return game.ExitInstance(QApplication::exec());
}
