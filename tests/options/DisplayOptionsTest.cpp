// The [Display] group: hand-written INI text read, the values it refuses, and what is written
// read back the same.
#include <gtest/gtest.h>

#include <QSettings>
#include <QString>

#include <string>

#include "options/DisplayOptions.h"
#include "tests/options/SectionText.h"

namespace tamrix {
namespace {

using Read = test::SectionRead<DisplayOptions>;

// Passes INI text through the reader of one options group and looks at two results: whether the
// group was usable and which options came out. The round trip works on a real file instead,
// calling WriteSection and ReadSection on separate QSettings objects. In the options a frame cap
// of 0 means no cap, but the file has to say "off" for it.
Read ReadText(const std::string& text) { return test::ReadSectionText<DisplayOptions>(text); }

TEST(DisplayOptionsTest, EveryChoiceIsReadAndMissingKeysKeepTheDefault) {
    // The expected values stand in the order scale, frame cap, frame rate shown.
    struct Case {
        const char* text;
        DisplayOptions expected;
    };
    // The empty text gives the defaults: AUTO, 0 and false. Blanks, quotes and Windows line ends
    // do not matter, but the group's name is matched exactly: under "[display]" even a bogus cap
    // is ignored, and the result is usable.
    const Case cases[] = {
        {"", {RenderScaleChoice::AUTO, 0, false}},
        {"[Display]\nRenderScale=100\nFrameCap=30\nShowFrameRate=true\n", {RenderScaleChoice::PERCENT_100, 30, true}},
        {"[Display]\r\nRenderScale = 75 \r\nFrameCap=off\r\n", {RenderScaleChoice::PERCENT_75, 0, false}},
        {"[Display]\nRenderScale=\"50\"\nFrameCap=144\nShowFrameRate=false\n", {RenderScaleChoice::PERCENT_50, 144, false}},
        {"[Display]\nRenderScale=auto\nFrameCap=120\n", {RenderScaleChoice::AUTO, 120, false}},
        {"[Display]\nFrameCap=60\n", {RenderScaleChoice::AUTO, 60, false}},
        {"[display]\nFrameCap=bogus\n", {RenderScaleChoice::AUTO, 0, false}},
    };
    for (const Case& c : cases) {
        const Read read = ReadText(c.text);
        EXPECT_TRUE(read.usable) << c.text;
        EXPECT_EQ(read.options, c.expected) << c.text;
    }
}

TEST(DisplayOptionsTest, ValuesOutsideTheChoicesAreRefused) {
    // Words count only as spelled, so "Auto" and "OFF" fail where "auto" and "off" are read. A cap
    // must be one of the offered whole numbers, and QSettings splits "30,60" at the comma into a
    // list.
    for (const char* text : {"[Display]\nRenderScale=60\n", "[Display]\nRenderScale=Auto\n", "[Display]\nRenderScale=\n",
                             "[Display]\nRenderScale=100%\n", "[Display]\nFrameCap=0\n", "[Display]\nFrameCap=59\n",
                             "[Display]\nFrameCap=OFF\n", "[Display]\nFrameCap=60.0\n", "[Display]\nFrameCap=30,60\n",
                             "[Display]\nShowFrameRate=1\n", "[Display]\nShowFrameRate=yes\n"}) {
        EXPECT_FALSE(ReadText(text).usable) << text;
    }
}

TEST(DisplayOptionsTest, WrittenValuesReadBackTheSame) {
    // Between them the four sets use each scale choice, and frame caps both on and off.
    for (const DisplayOptions& written :
         {DisplayOptions{}, DisplayOptions{RenderScaleChoice::PERCENT_50, 144, true},
          DisplayOptions{RenderScaleChoice::PERCENT_75, 30, false}, DisplayOptions{RenderScaleChoice::PERCENT_100, 0, true}}) {
        test::TempDir dir;
        const QString path = QString::fromStdString((dir.Path() / "options.ini").string());
        {
            // QSettings writes its changes to disk in its destructor at the latest, so the block
            // must end before the file is read.
            QSettings file(path, QSettings::IniFormat);
            WriteSection(file, written);
        }
        const QSettings file(path, QSettings::IniFormat);
        // None of the written sets has a cap of 60, so a cap the reader failed to set would show
        // in each round.
        DisplayOptions read{RenderScaleChoice::PERCENT_100, 60, false};
        EXPECT_TRUE(ReadSection(file, read));
        EXPECT_EQ(read, written);
    }
}

}  // namespace
}  // namespace tamrix
