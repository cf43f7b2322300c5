// Entry point of the game: sets up OpenGL 3.3 core for every window, then runs the launcher.
#include <QApplication>
#include <QSurfaceFormat>

#include "app/SplashWindow.h"
#include "app/TamrixApplication.h"
#include "frame/QtGraphicsDriver.h"
#include "game/GameLevel.h"

int main(int argc, char** argv) {
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);
    // Only the render view needs a native window of its own, not the controls around it.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);

    QApplication application(argc, argv);
    // The launcher is hidden and shown around full-screen play; only closing it ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // Every new device brings a new level, and with it a new game.
    auto makeLevel = [](tamrix::RenderDevice& device) -> tamrix::SceneNode* {
        return new tamrix::GameLevel(&device, nullptr);
    };
    tamrix::TamrixApplication game(tamrix::SettingsStore::ForCurrentUser(), makeLevel);
    return game.Run(tamrix::SplashClock::Steady(), tamrix::QtGraphicsDriver::Create());
}
