// In English and every shipped language: each window a player sees fits the screen, shows every
// text whole on every page, and gives each access key to one control only.
#include <gtest/gtest.h>

#include <QScreen>
#include <QTabWidget>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "language/ProgramLanguage.h"
#include "tests/app/QtTestApplication.h"
#include "tests/language/PlayerWindows.h"
#include "tests/language/WindowTextChecks.h"

namespace tamrix::test {
namespace {

class WindowFitTest : public ::testing::TestWithParam<std::string> {};

// Every text cut off in window, on each page of its tab widgets in turn.
std::set<std::string> CutOffOnEveryPage(QWidget& window) {
    // Texts outside the tab pages are found again on each page; the set reports identical lines
    // once.
    std::set<std::string> cut;
    const auto check = [&] {
        for (const std::string& line : TextsCutOff(window)) cut.insert(line);
    };
    // Covers a window without tab widgets, for which the loop below does nothing.
    check();
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            // The checks skip invisible widgets and read real geometry, so the page must be
            // current and its layout finished before it is checked.
            Settle();
            check();
        }
    }
    return cut;
}

TEST_P(WindowFitTest, TextsFitWindowsFitTheScreenAndAccessKeysAreUnique) {
    EnsureApplication();
    const QString code = QString::fromStdString(GetParam());
    ProgramLanguage language(code, std::filesystem::path(TAMRIX_TRANSLATIONS));
    language.Install();
    // Stops here if another language is in use, or its windows would be measured and reported
    // under this code.
    ASSERT_EQ(language.Code(), code) << "the translation is missing from " TAMRIX_TRANSLATIONS " or no font draws it";
    PlayerWindows windows;
    for (const PlayerWindow kind : PLAYER_WINDOWS) {
        const std::string where = GetParam() + ", " + WindowName(kind) + ": ";
        // Lives for one turn of the loop, so it is destroyed before the next window is built and
        // before the maker it refers to.
        const std::unique_ptr<QWidget> window = windows.Make(kind);
        ASSERT_TRUE(ShowSettled(*window)) << where << "never shown";
        for (const std::string& line : CutOffOnEveryPage(*window)) ADD_FAILURE() << where << line;

        const QSize screen = window->screen()->availableGeometry().size();
        // The frame's size includes the title bar and borders, and the available geometry leaves
        // out space the desktop reserves, such as a task bar.
        const QSize size = window->frameGeometry().size();
        EXPECT_TRUE(size.width() <= screen.width() && size.height() <= screen.height())
            << where << "the window is " << size.width() << "x" << size.height() << ", the screen "
            << screen.width() << "x" << screen.height();

        for (const std::string& clash : MnemonicClashes(*window)) ADD_FAILURE() << where << clash;
    }
}

std::vector<std::string> Codes() {
    std::vector<std::string> codes;
    for (const QString& code : PlayerLanguages()) codes.push_back(code.toStdString());
    return codes;
}

// The code itself becomes the end of the test's name. GoogleTest takes only letters, digits and
// underscores there and needs each name to be unique, so codes must keep to that.
INSTANTIATE_TEST_SUITE_P(Languages, WindowFitTest, ::testing::ValuesIn(Codes()),
                         [](const auto& code) { return code.param; });

}  // namespace
}  // namespace tamrix::test
