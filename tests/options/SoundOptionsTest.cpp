// The [Sound] group read straight from hand-written INI text: the forms of a whole percentage it
// takes, and the values it refuses.
#include <gtest/gtest.h>

#include <QSettings>
#include <QString>

#include <string>

#include "options/SoundOptions.h"
#include "tests/options/SectionText.h"

namespace tamrix {
namespace {

using Read = test::SectionRead<SoundOptions>;

// Passes short INI texts through a temporary file and the section reader, then checks whether the
// section was usable and which volumes it gave. The accepted texts compare all three volumes, the
// refused ones only the usable flag.
Read ReadText(const std::string& text) { return test::ReadSectionText<SoundOptions>(text); }

TEST(SoundOptionsTest, WholePercentagesAreReadAndMissingKeysKeepTheDefault) {
    struct Case {
        const char* text;
        SoundOptions expected;
    };
    // Expected values are master, music, effects, with 100 for a missing key. "007" is decimal 7,
    // and a lower-case [sound] is another group, so its Master=3 is ignored.
    const Case cases[] = {
        {"[Sound]\nMaster=0\nMusic=100\nEffects=1\n", {0, 100, 1}},
        {"[Sound]\r\nMusic = 007 \r\n", {100, 7, 100}},
        {"[Sound]\nEffects=\"35\"\n", {100, 100, 35}},
        {"[sound]\nMaster=3\n", {100, 100, 100}},
    };
    for (const Case& c : cases) {
        const Read read = ReadText(c.text);
        EXPECT_TRUE(read.usable) << c.text;
        EXPECT_EQ(read.options, c.expected) << c.text;
    }
}

TEST(SoundOptionsTest, AFractionAUnitAnotherBaseOrANumberBeyondRangeIsRefused) {
    // 4294967346 is 2^32 + 50, which would pass as 50 if cut to 32 bits. 0x40 and 1e2 would be 64
    // and 100, in range, but their form is refused; an empty value is refused although a missing
    // key is not.
    for (const char* text : {"[Sound]\nEffects=50.5\n", "[Sound]\nMusic=50%\n", "[Sound]\nMaster=0x40\n",
                             "[Sound]\nMaster=\n", "[Sound]\nMusic=4294967346\n", "[Sound]\nEffects=1e2\n"}) {
        EXPECT_FALSE(ReadText(text).usable) << text;
    }
}

}  // namespace
}  // namespace tamrix
