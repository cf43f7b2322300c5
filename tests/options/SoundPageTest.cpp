// The Sound page: three sliders showing the volumes with their percentages, keyboard steps, every
// move applied at once while the dialog is open, and Cancel putting the volumes back.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <vector>

#include "options/OptionsDialog.h"
#include "options/SoundPage.h"
#include "tests/app/QtTestApplication.h"

namespace tamrix {
namespace {

// Tests the sound sliders at two levels: a SoundPage alone, with Show, key presses and Take, and a
// whole OptionsDialog, where a drag has to reach the preview callback. The helpers find sliders
// and labels by object name below whichever widget they are given, so both levels share them. Key
// presses check the value, the percentage label and the number of Changed signals together.
class SoundPageTest : public ::testing::Test {
protected:
    SoundPageTest() { test::EnsureApplication(); }

    static QSlider& Slider(QWidget& page, const char* name) { return *page.findChild<QSlider*>(name); }
    // Each label is named after its slider: "music" has "musicPercent".
    static QString Percent(QWidget& page, const char* name) {
        return page.findChild<QLabel*>(QString(name) + "Percent")->text();
    }
};

TEST_F(SoundPageTest, ShowsTheVolumesAndTakesWhatTheKeysSet) {
    SoundPage page;
    int changes = 0;
    // Connected before Show, so that a signal sent while the values are filled in would be
    // counted.
    QObject::connect(&page, &OptionsPage::Changed, [&] { ++changes; });
    PlayerOptions shown;
    shown.sound = {80, 35, 0};
    page.Show(shown);
    EXPECT_EQ(changes, 0) << "showing values is no change by the player";
    EXPECT_EQ(Slider(page, "master").value(), 80);
    EXPECT_EQ(Percent(page, "master"), "80 %");
    EXPECT_EQ(Percent(page, "music"), "35 %");
    EXPECT_EQ(Percent(page, "effects"), "0 %");

    struct Case {
        const char* slider;
        Qt::Key key;
        int expected;
    };
    // The cases run in order on one page and build on each other: music goes from 35 to 36 with
    // the single step, then to 26 with the page step of 10.
    const Case cases[] = {{"music", Qt::Key_Right, 36}, {"music", Qt::Key_PageDown, 26},
                          {"effects", Qt::Key_End, 100}, {"master", Qt::Key_Home, 0}};
    for (const Case& c : cases) {
        QTest::keyClick(&Slider(page, c.slider), c.key);
        EXPECT_EQ(Slider(page, c.slider).value(), c.expected) << c.slider;
        EXPECT_EQ(Percent(page, c.slider), QString("%1 %").arg(c.expected)) << c.slider;
    }
    // Each of the four keys moves its slider once, and each move gives one signal.
    EXPECT_EQ(changes, 4);
    PlayerOptions taken;
    page.Take(taken);
    EXPECT_EQ(taken.sound, (SoundOptions{0, 26, 100}));
}

TEST_F(SoundPageTest, EveryPlaceOfADraggedSliderIsHeardAndCancelPutsTheVolumesBack) {
    PlayerOptions started;
    started.sound = {90, 70, 60};
    std::vector<SoundOptions> heard;
    OptionsDialog dialog(started, [&](const PlayerOptions& options) { heard.push_back(options.sound); });
    QSlider& music = Slider(dialog, "music");
    // While the slider is down, setSliderPosition acts as a drag. The value follows at once only
    // with tracking on; otherwise just the place of release would be heard.
    music.setSliderDown(true);
    for (int place : {65, 50, 55}) music.setSliderPosition(place);
    music.setSliderDown(false);
    // Three places give three entries: letting go at 55 adds none, because the value is already
    // there. Master and effects keep their starting volumes.
    const std::vector<SoundOptions> whileMoving{{90, 65, 60}, {90, 50, 60}, {90, 55, 60}};
    EXPECT_EQ(heard, whileMoving);
    dialog.findChild<QDialogButtonBox*>("buttons")->button(QDialogButtonBox::Cancel)->click();
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard.back(), started.sound);
}

}  // namespace
}  // namespace tamrix
