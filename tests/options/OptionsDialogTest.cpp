// The Options dialog: each change is applied at once, Cancel applies the starting options again,
// "Restore Defaults" shows and applies the defaults, OK keeps the choice.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>

#include <vector>

#include "options/OptionsDialog.h"
#include "tests/app/QtTestApplication.h"

namespace tamrix {
namespace {

// Clicks the real buttons of an OptionsDialog and compares whole PlayerOptions values, both in the
// recorded previews and in Chosen(). The fixture starts with music at 20 and the ghost hidden,
// neither of which is a default, so that Cancel and "Restore Defaults" lead to different results.
// The recorder keeps a copy of each preview in order, which lets a test count the changes as well
// as read the last one.
class OptionsDialogTest : public ::testing::Test {
protected:
    OptionsDialogTest() {
        test::EnsureApplication();
        started.sound.music = 20;
        started.ghostShown = false;
    }

    QCheckBox& Ghost(OptionsDialog& dialog) { return *dialog.findChild<QCheckBox*>("ghost"); }
    // The button box gives null for a button it does not have, so only its own standard buttons
    // may be asked for.
    QPushButton& Button(OptionsDialog& dialog, QDialogButtonBox::StandardButton which) {
        return *dialog.findChild<QDialogButtonBox*>("buttons")->button(which);
    }

    PlayerOptions started;
    std::vector<PlayerOptions> previews;
    OptionsDialog::Preview record = [this](const PlayerOptions& options) { previews.push_back(options); };
};

TEST_F(OptionsDialogTest, ChangesApplyAtOnceAndCancelGoesBack) {
    OptionsDialog dialog(started, record);
    EXPECT_FALSE(Ghost(dialog).isChecked());
    EXPECT_TRUE(previews.empty());
    Ghost(dialog).click();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_TRUE(previews.back().ghostShown);
    // A preview carries the complete options, not just the changed field: the starting music
    // volume comes along with the ghost.
    EXPECT_EQ(previews.back().sound.music, 20);
    Button(dialog, QDialogButtonBox::Cancel).click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Cancel adds exactly one preview after that of the click, and it must equal the start in
    // every compared field.
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_EQ(previews.back(), started);
}

TEST_F(OptionsDialogTest, RestoreDefaultsShowsAndAppliesThemAndOkKeepsThem) {
    OptionsDialog dialog(started, record);
    Button(dialog, QDialogButtonBox::RestoreDefaults).click();
    EXPECT_TRUE(Ghost(dialog).isChecked());
    // Only the last preview matters here; how many the button causes is left open.
    ASSERT_FALSE(previews.empty());
    EXPECT_EQ(previews.back(), PlayerOptions{});
    Button(dialog, QDialogButtonBox::Ok).click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Chosen(), PlayerOptions{});
}

// Cancel with nothing changed applies nothing.
TEST_F(OptionsDialogTest, CancelWithoutChangesAppliesNothing) {
    OptionsDialog dialog(started, record);
    Button(dialog, QDialogButtonBox::Cancel).click();
    EXPECT_TRUE(previews.empty());
}

}  // namespace
}  // namespace tamrix
