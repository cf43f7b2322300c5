// The Options dialog's game speed: the stored speed is shown, a choice is applied at once and
// taken with OK, Cancel goes back, and the defaults are full speed.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

#include "options/OptionsDialog.h"
#include "tests/app/QtTestApplication.h"

namespace tamrix {
namespace {

// Clicks the dialog's own widgets and checks the options it sends to its preview callback and
// those it returns from Chosen. The fixture keeps each preview in order, so a test can see both
// how often the dialog reported and what it said last. Widgets are found by object name, such as
// "gameSpeed60" and "buttons", so these names are part of what the tests rely on.
QRadioButton& Speed(OptionsDialog& dialog, int percent) {
    return *dialog.findChild<QRadioButton*>(QString("gameSpeed%1").arg(percent));
}

QPushButton& Button(OptionsDialog& dialog, QDialogButtonBox::StandardButton which) {
    return *dialog.findChild<QDialogButtonBox*>("buttons")->button(which);
}

class AssistsPageTest : public ::testing::Test {
protected:
    AssistsPageTest() {
        test::EnsureApplication();
        // Set apart from the default of 100, so a dialog that ignored the options it was given
        // would show the wrong button.
        started.assists.gameSpeed = 80;
    }

    PlayerOptions started;
    std::vector<PlayerOptions> previews;
    // The callback writes into the fixture, which outlives the dialogs the tests create.
    OptionsDialog::Preview record = [this](const PlayerOptions& options) { previews.push_back(options); };
};

TEST_F(AssistsPageTest, ChosenSpeedIsAppliedAtOnceAndKeptWithOk) {
    OptionsDialog dialog(started, record);
    EXPECT_TRUE(Speed(dialog, 80).isChecked());
    EXPECT_FALSE(Speed(dialog, 100).isChecked());
    // Filling in the widgets must not count as a choice, so the counts below start from zero.
    EXPECT_TRUE(previews.empty());
    Speed(dialog, 60).click();
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews.back().assists.gameSpeed, 60);
    Speed(dialog, 100).click();
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_EQ(previews.back().assists.gameSpeed, 100);
    auto* brightJewels = dialog.findChild<QCheckBox*>("brightJewels");
    ASSERT_NE(brightJewels, nullptr);
    EXPECT_FALSE(brightJewels->isChecked());
    brightJewels->click();
    ASSERT_EQ(previews.size(), 3u);
    EXPECT_TRUE(previews.back().assists.brightJewels);
    Button(dialog, QDialogButtonBox::Ok).click();
    // OK has to keep both changes, the speed and the check box, not just the last one made.
    EXPECT_EQ(dialog.Chosen().assists.gameSpeed, 100);
    EXPECT_TRUE(dialog.Chosen().assists.brightJewels);
}

TEST_F(AssistsPageTest, CancelGoesBackAndDefaultsAreFullSpeed) {
    {
        OptionsDialog dialog(started, record);
        Speed(dialog, 60).click();
        Button(dialog, QDialogButtonBox::Cancel).click();
        ASSERT_FALSE(previews.empty());
        // Cancel has to preview the starting options again, since the speed of 60 was already
        // applied.
        EXPECT_EQ(previews.back().assists.gameSpeed, 80);
    }
    OptionsDialog dialog(started, record);
    Button(dialog, QDialogButtonBox::RestoreDefaults).click();
    EXPECT_TRUE(Speed(dialog, 100).isChecked());
    EXPECT_FALSE(Speed(dialog, 80).isChecked());
    // The last preview before this dialog was 80, so 100 can only come from the defaults button.
    EXPECT_EQ(previews.back().assists.gameSpeed, 100);
}

}  // namespace
}  // namespace tamrix
