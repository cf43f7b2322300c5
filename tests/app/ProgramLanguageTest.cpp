// The real program speaks the desktop's language before any window exists: --help, a refused
// command line and a refused replay come out translated, each exactly as the translations say.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>

#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "language/ProgramLanguage.h"
#include "platform/text/GameText.h"
#include "replay/ReplayFile.h"
#include "tests/support/TempDir.h"

namespace tamrix {
namespace {

// The program's environment: the given desktop language, no display, and folders of its own, so
// no player's options choose another language.
QProcessEnvironment DesktopIn(const QString& language, const test::TempDir& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "LC_ALL", "LC_MESSAGES"}) environment.remove(name);
    environment.insert("LANGUAGE", language);
    environment.insert("LANG", language + ".UTF-8");
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((home.Path() / "config").string()));
    environment.insert("XDG_DATA_HOME", QString::fromStdString((home.Path() / "data").string()));
    return environment;
}

TEST(ProgramLanguageTest, CommandLineAnswersInTheDesktopsLanguage) {
    const test::TempDir home;
    const std::string english = UsageText();
    std::string usage;
    std::string complaint;
    {
        const ProgramLanguage german("de", TAMRIX_TRANSLATIONS);
        ASSERT_EQ(german.Code(), "de");
        usage = UsageText();
        complaint = "tamrix: " + FormatText(GameText("CommandLine", "unknown option '%1'"), {"--fullscreen"});
    }
    ASSERT_NE(usage, english) << "the German usage is not translated";

    QProcess help;
    help.setProcessEnvironment(DesktopIn("de_DE", home));
    help.start(TAMRIX_PROGRAM, {"--help"});
    ASSERT_TRUE(help.waitForFinished(30000));
    EXPECT_EQ(help.readAllStandardOutput().toStdString(), usage);

    QProcess refused;
    refused.setProcessEnvironment(DesktopIn("de_DE", home));
    refused.start(TAMRIX_PROGRAM, {"--fullscreen"});
    ASSERT_TRUE(refused.waitForFinished(30000));
    EXPECT_EQ(refused.exitCode(), EXIT_USAGE);
    EXPECT_EQ(refused.readAllStandardError().toStdString().substr(0, complaint.size()), complaint);
}

// A replay that is not one is refused in Russian: the line is the translations' whole sentence
// with the translated reason, in UTF-8, before the game shows anything.
TEST(ProgramLanguageTest, ARefusedReplayIsToldInTheDesktopsLanguage) {
    const test::TempDir home;
    const std::filesystem::path file = home.Write("text.tmxreplay", "hello");
    std::string expected;
    {
        const ProgramLanguage russian("ru", TAMRIX_TRANSLATIONS);
        ASSERT_EQ(russian.Code(), "ru");
        expected = "tamrix: " + FormatText(GameText("StartReplay", "Cannot show %1: %2."),
                                           {file.string(), GameText("ReplayProblem", ReplayProblemText(
                                                                                       ReplayProblem::NOT_A_REPLAY))}) +
                   "\n";
    }
    ASSERT_EQ(expected.find("not a Tamrix replay"), std::string::npos) << "the Russian reason is not translated";

    QProcessEnvironment environment = DesktopIn("ru_RU", home);
    // No display is needed to read the replay; the box that follows is never shown.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(TAMRIX_PROGRAM, {"--replay", QString::fromStdString(file.string())});
    std::string errors;
    QElapsedTimer waited;
    waited.start();
    while (errors.find(expected) == std::string::npos && game.state() != QProcess::NotRunning &&
           waited.elapsed() < 120000) {
        game.waitForReadyRead(1000);
        errors += game.readAllStandardError().toStdString();
    }
    errors += game.readAllStandardError().toStdString();
    game.kill();
    game.waitForFinished(10000);
    EXPECT_NE(errors.find(expected), std::string::npos) << "expected: " << expected << "stderr: " << errors;
}

}  // namespace
}  // namespace tamrix
