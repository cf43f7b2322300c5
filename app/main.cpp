// Entry point of the game: sets up OpenGL 3.3 core for every window, then runs the launcher.
#include <QApplication>
#include <QSurfaceFormat>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/ProgramOptions.h"
#include "app/SplashWindow.h"
#include "app/StartReplay.h"
#include "app/TamrixApplication.h"
#include "language/ProgramLanguage.h"
#include "frame/QtGraphicsDriver.h"
#include "frame/QtMessageReporter.h"
#include "platform/text/FontRasterizer.h"
#include "replay/PlayerSession.h"

int main(int argc, char** argv) {
    // The translations lie beside Data; the command line is answered in the desktop's language.
    std::error_code error;
    const std::filesystem::path translations = tamrix::FindTranslationsFolder(tamrix::DataFolderCandidates(
        std::filesystem::current_path(error), tamrix::RunningProgramFile(), TAMRIX_INSTALLED_DATA_FROM_PROGRAM));
    std::optional<tamrix::ProgramLanguage> language(std::in_place, QString(), translations);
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
    // The player's options choose the language every window and message is then shown in.
    tamrix::ProgramOptions playerOptions{tamrix::OptionsFile(tamrix::SettingsStore::ForCurrentUser())};
    language.emplace(QString::fromStdString(playerOptions.Current().language), translations);
    language->Install();
    const tamrix::SettingsStore dataStore = tamrix::SettingsStore::ForCurrentUserData();
    // A replay named relative to where the program was started is found before the working
    // directory changes.
    const std::filesystem::path replayPath =
        commandLine.replay ? tamrix::StartReplayPath(*commandLine.replay, dataStore.Root()) : std::filesystem::path();
    // The game names its files relative to the folder that holds Data; without one it runs on
    // as it does with missing files.
    tamrix::QtMessageReporter dataMessages;
    tamrix::EnterDataFolder(QCoreApplication::applicationFilePath().toLocal8Bit().toStdString(),
                            TAMRIX_INSTALLED_DATA_FROM_PROGRAM, dataMessages);
    // The replay is shown by the first level only.
    auto startReplay = std::make_shared<std::optional<tamrix::Replay>>();
    if (commandLine.replay) *startReplay = tamrix::LoadStartReplay(replayPath, dataMessages);
    // Every new device brings a new level, and with it a new game, with the player's records,
    // saved replays and ghost.
    auto makeLevel = [dataStore, startReplay, preferences = playerOptions.Preferences(),
                      gameSpeed = commandLine.gameSpeed](tamrix::RenderDevice& device) -> tamrix::SceneNode* {
        tamrix::SessionOptions options;
        options.store.emplace(dataStore);
        options.preferences = preferences;
        options.watch = std::exchange(*startReplay, std::nullopt);
        options.gameSpeed = gameSpeed;
        return new tamrix::PlayerSession(&device, tamrix::LevelAudio::DEVICE, std::move(options));
    };
    tamrix::TamrixApplication game(tamrix::SettingsStore::ForCurrentUser(), makeLevel, playerOptions);
    game.OverrideDisplay(commandLine.renderScale, commandLine.frameCap);
    const int exitCode = game.Run(tamrix::SplashClock::Steady(), [] { return tamrix::QtGraphicsDriver::Create(); });
    // Settings are written and the scene is gone; a worker still drawing ends the process here.
    fonts.CloseOrEndProcess(exitCode);
    return exitCode;
}
