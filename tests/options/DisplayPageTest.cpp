// The Options dialog's Display tab: the stored choices are shown, each change is applied at once
// and taken with OK, and every control is named and described for screen readers.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>

#include <vector>

#include "options/DisplayPage.h"
#include "options/OptionsDialog.h"
#include "tests/app/QtTestApplication.h"

namespace tamrix {
namespace {

// Drives a complete OptionsDialog through its child widgets and checks both places where choices
// come out: the options passed to the preview callback and those returned by Chosen(). The
// starting options differ from the defaults in scale, cap and frame rate display, so going back to
// the start and going to the defaults cannot be mistaken for each other. Each test builds its own
// dialog, and the callback adds to the fixture's list in the order of the changes.
class DisplayPageTest : public ::testing::Test {
protected:
    // Qt needs its application object before the first widget is built.
    DisplayPageTest() {
        test::EnsureApplication();
        started.display = {RenderScaleChoice::PERCENT_75, 144, true};
    }

    // The result is dereferenced directly, so the name must be the object name of a combo box in
    // the dialog.
    static QComboBox& List(OptionsDialog& dialog, const char* name) { return *dialog.findChild<QComboBox*>(name); }
    static QCheckBox& FrameRate(OptionsDialog& dialog) { return *dialog.findChild<QCheckBox*>("showFrameRate"); }

    PlayerOptions started;
    std::vector<PlayerOptions> previews;
    // Each preview is stored as a copy, so later changes in the dialog leave the earlier entries
    // as they were.
    OptionsDialog::Preview record = [this](const PlayerOptions& options) { previews.push_back(options); };
};

TEST_F(DisplayPageTest, StoredChoicesAreShown) {
    OptionsDialog dialog(started, record);
    EXPECT_EQ(List(dialog, "renderScale").currentText().toStdString(), "75 %");
    EXPECT_EQ(List(dialog, "frameCap").currentText().toStdString(), "144 frames per second");
    EXPECT_TRUE(FrameRate(dialog).isChecked());
    // Filling the controls from the stored options must not count as a change.
    EXPECT_TRUE(previews.empty());
}

TEST_F(DisplayPageTest, EachChangeIsAppliedAtOnceAndTakenWithOk) {
    OptionsDialog dialog(started, record);
    // A combo box signals only a real change of index; starting from 75 % makes the move to entry
    // 0 one.
    List(dialog, "renderScale").setCurrentIndex(0);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews.back().display.renderScale, RenderScaleChoice::AUTO);
    List(dialog, "frameCap").setCurrentIndex(0);
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_EQ(previews.back().display.frameCap, 0);
    FrameRate(dialog).click();
    ASSERT_EQ(previews.size(), 3u);
    EXPECT_FALSE(previews.back().display.showFrameRate);
    // Entry 3 is 50 % and entry 2 is 60 frames per second; the box was already cleared by the
    // click above.
    List(dialog, "renderScale").setCurrentIndex(3);
    List(dialog, "frameCap").setCurrentIndex(2);
    dialog.findChild<QDialogButtonBox*>("buttons")->button(QDialogButtonBox::Ok)->click();
    const DisplayOptions expected{RenderScaleChoice::PERCENT_50, 60, false};
    EXPECT_EQ(dialog.Chosen().display, expected);
}

TEST_F(DisplayPageTest, CancelGoesBackAndDefaultsAreAutoUncappedWithoutTheFrameRate) {
    {
        OptionsDialog dialog(started, record);
        List(dialog, "frameCap").setCurrentIndex(1);
        dialog.findChild<QDialogButtonBox*>("buttons")->button(QDialogButtonBox::Cancel)->click();
        // Calling back() on an empty vector is undefined, so the test must stop here if nothing
        // was recorded.
        ASSERT_FALSE(previews.empty());
        EXPECT_EQ(previews.back().display, started.display);
    }
    OptionsDialog dialog(started, record);
    dialog.findChild<QDialogButtonBox*>("buttons")->button(QDialogButtonBox::RestoreDefaults)->click();
    EXPECT_EQ(List(dialog, "renderScale").currentText().toStdString(), "Auto");
    EXPECT_EQ(List(dialog, "frameCap").currentText().toStdString(), "Off");
    EXPECT_FALSE(FrameRate(dialog).isChecked());
    // OK has not been pressed: Chosen() already follows the controls.
    EXPECT_EQ(dialog.Chosen().display, DisplayOptions{});
}

TEST_F(DisplayPageTest, TheTabAndEveryControlAreNamedAndDescribed) {
    OptionsDialog dialog(started, record);
    auto* page = dialog.findChild<DisplayPage*>();
    ASSERT_NE(page, nullptr);
    auto* tabs = dialog.findChild<QTabWidget*>("pages");
    // The ampersand is Qt's mark for the shortcut letter and stays in the text. For a page that is
    // no tab, indexOf gives -1 and the text is empty, so this fails too.
    EXPECT_EQ(tabs->tabText(tabs->indexOf(page)).toStdString(), "&Display");
    // The casts give the braced list one element type; mixed pointer types could not be deduced.
    for (QWidget* widget : {static_cast<QWidget*>(page), static_cast<QWidget*>(&List(dialog, "renderScale")),
                            static_cast<QWidget*>(&List(dialog, "frameCap")), static_cast<QWidget*>(&FrameRate(dialog))}) {
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
        EXPECT_FALSE(widget->accessibleDescription().isEmpty()) << widget->objectName().toStdString();
    }
}

}  // namespace
}  // namespace tamrix
