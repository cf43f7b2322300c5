// Entry point of the game: sets up OpenGL 3.3 core for every window, then runs the launcher.
#include <QApplication>
#include <QSurfaceFormat>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/SplashWindow.h"
#include "app/TamrixApplication.h"
#include "frame/QtGraphicsDriver.h"
#include "frame/QtMessageReporter.h"
#include "game/GameLevel.h"
#include "platform/text/FontRasterizer.h"

int main(int argc, char** argv) {
    // Options that only print something need no display: they are answered before Qt starts.
    const tamrix::CommandLine commandLine = tamrix::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (commandLine.exitStatus) return *commandLine.exitStatus;

    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    // A robust context, so that a driver that resets the GPU says so and the device is rebuilt.
    format.setOption(QSurfaceFormat::ResetNotification);
    QSurfaceFormat::setDefaultFormat(format);
    // Only the render view needs a native window of its own, not the controls around it.
    QApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);

    QApplication application(argc, argv);
    // Closed before the application goes: a text worker still running then cannot reach the fonts.
    tamrix::FontSystemScope fonts;
    // The launcher is hidden and shown around full-screen play; only closing it ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    // The game names its files relative to the folder that holds Data; without one it runs on
    // as it does with missing files.
    tamrix::QtMessageReporter dataMessages;
    tamrix::EnterDataFolder(QCoreApplication::applicationFilePath().toLocal8Bit().toStdString(),
                            TAMRIX_INSTALLED_DATA_FROM_PROGRAM, dataMessages);
    // Every new device brings a new level, and with it a new game.
    auto makeLevel = [](tamrix::RenderDevice& device) -> tamrix::SceneNode* {
        return new tamrix::GameLevel(&device);
    };
    tamrix::TamrixApplication game(tamrix::SettingsStore::ForCurrentUser(), makeLevel);
    const int exitCode = game.Run(tamrix::SplashClock::Steady(), [] { return tamrix::QtGraphicsDriver::Create(); });
    // Settings are written and the scene is gone; a worker still drawing ends the process here.
    fonts.CloseOrEndProcess(exitCode);
    return exitCode;
}
