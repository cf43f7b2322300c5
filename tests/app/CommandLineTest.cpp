// The command line: --help and --version answer and end the program, anything else it does not
// know is refused with the usage and status 2; the real program does so without a display.
#include <gtest/gtest.h>

#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "tests/support/StreamText.h"

namespace tamrix {
namespace {

// These tests feed argument lists to ParseCommandLine with temporary files in place of stdout and
// stderr, then compare the returned options, the exit status and the text written. Tables of cases
// cover the answers, the refusals and the values each option accepts. The last test starts the
// built program itself and expects the same texts and statuses from a real process.
const std::string VERSION_LINE = "tamrix " TAMRIX_VERSION "\n";

struct Case {
    std::vector<std::string> arguments;
    // No value means that parsing neither answered nor refused, so the program would go on to
    // start.
    std::optional<int> exitStatus;
    std::string out;     // what stdout must hold exactly; "usage" stands for the usage text
    std::string errors;  // the first line on stderr, empty for none
};

TEST(CommandLineTest, AnswersOrRefusesEachCommandLine) {
    // With both --version and --help the first one answers. A bad argument after --help still
    // leaves stdout empty, so the whole line is checked before an answer is written. A lone dash
    // and an empty string are refused as arguments, not as options.
    const Case cases[] = {
        {{}, std::nullopt, "", ""},
        {{"--help"}, 0, "usage", ""},
        {{"-h"}, 0, "usage", ""},
        {{"--version"}, 0, VERSION_LINE, ""},
        {{"--version", "--help"}, 0, VERSION_LINE, ""},
        {{"--bogus"}, EXIT_USAGE, "", "tamrix: unknown option '--bogus'"},
        {{"--help", "--bogus"}, EXIT_USAGE, "", "tamrix: unknown option '--bogus'"},
        {{"--help=yes"}, EXIT_USAGE, "", "tamrix: unknown option '--help=yes'"},
        {{"-x"}, EXIT_USAGE, "", "tamrix: unknown option '-x'"},
        {{"level.x"}, EXIT_USAGE, "", "tamrix: unexpected argument 'level.x'"},
        {{"-"}, EXIT_USAGE, "", "tamrix: unexpected argument '-'"},
        {{""}, EXIT_USAGE, "", "tamrix: unexpected argument ''"},
    };
    for (const Case& c : cases) {
        // The first row has no arguments, and front() on an empty vector is undefined.
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
        // Fresh files for each row keep the output of one case out of the next comparison.
        std::FILE* out = std::tmpfile();
        std::FILE* errors = std::tmpfile();
        ASSERT_NE(out, nullptr);
        ASSERT_NE(errors, nullptr);
        EXPECT_EQ(ParseCommandLine(c.arguments, out, errors).exitStatus, c.exitStatus) << shown;
        EXPECT_EQ(test::WrittenText(out), c.out == "usage" ? UsageText() : c.out) << shown;
        const std::string complaint = test::WrittenText(errors);
        if (c.errors.empty()) {
            EXPECT_EQ(complaint, "") << shown;
        } else {
            // All of stderr is compared: the complaint, a line break, then the full usage text.
            EXPECT_EQ(complaint, c.errors + "\n" + UsageText()) << shown;
        }
        std::fclose(out);
        std::fclose(errors);
    }
}

TEST(CommandLineTest, UsageNamesEveryOption) {
    const std::string usage = UsageText();
    // A reverse search from position 0 can only match at the very start, so this is a "starts
    // with" check.
    EXPECT_EQ(usage.rfind("Usage: tamrix [OPTION]...\n", 0), 0u) << usage;
    // The leading line break ties each option to the start of its line. Options without a short
    // form are indented by six spaces, which puts them under the "--help" that follows "  -h, ".
    for (const char* line : {"\n  -h, --help  ", "\n      --version  ", "\n      --replay FILE|best|demo  ",
                             "\n      --render-scale auto|100|75|50  ", "\n      --frame-cap N|off  ",
                             "\n      --game-speed 100|80|60  "}) {
        EXPECT_NE(usage.find(line), std::string::npos) << line << " in\n" << usage;
    }
    // Every description starts in the same column.
    const std::size_t column = usage.find("show this help");
    ASSERT_NE(column, std::string::npos);
    // The distance from the preceding line break is the column: a break at offset 100 and a
    // description at 130 give 30. The other descriptions must give the same number.
    const std::size_t helpColumn = column - usage.rfind('\n', column);
    for (const char* description : {"show the version", "show a saved game"}) {
        const std::size_t at = usage.find(description);
        ASSERT_NE(at, std::string::npos) << description;
        EXPECT_EQ(at - usage.rfind('\n', at), helpColumn) << description << " in\n" << usage;
    }
}

// The options a command line gives, and the first line it writes on stderr.
struct Parsed {
    CommandLine line;
    std::string complaint;
};

Parsed Parse(const std::vector<std::string>& arguments) {
    std::FILE* out = std::tmpfile();
    std::FILE* errors = std::tmpfile();
    if (out == nullptr || errors == nullptr) ADD_FAILURE() << "no temporary file";
    // Braced initialisers are evaluated left to right, so the parser has written its complaint
    // before the file is read.
    Parsed parsed{ParseCommandLine(arguments, out, errors), test::WrittenText(errors)};
    // Cuts the usage text off after the first line: "tamrix: x\nUsage" has its break at 9 and
    // keeps 9 characters. Without a break find() returns npos, and min() then keeps the text
    // whole.
    parsed.complaint.resize(std::min(parsed.complaint.size(), parsed.complaint.find('\n')));
    std::fclose(out);
    std::fclose(errors);
    return parsed;
}

TEST(CommandLineTest, ReplayTakesAFileOrBest) {
    // A value joined with "=" is taken as it stands, even one that looks like an option. In the
    // last row "a" was a usable value, yet the refused line returns no replay at all.
    const struct {
        std::vector<std::string> arguments;
        std::optional<std::string> replay;
        std::string errors;  // the first line on stderr, empty for none
    } cases[] = {
        {{"--replay", "best"}, "best", ""},
        {{"--replay", "games/run.tmxreplay"}, "games/run.tmxreplay", ""},
        {{"--replay=--version"}, "--version", ""},
        {{"--replay"}, std::nullopt, "tamrix: missing value for '--replay'"},
        {{"--replay="}, std::nullopt, "tamrix: missing value for '--replay='"},
        {{"--replay", "a", "b"}, std::nullopt, "tamrix: unexpected argument 'b'"},
    };
    for (const auto& c : cases) {
        const Parsed parsed = Parse(c.arguments);
        EXPECT_EQ(parsed.line.replay, c.replay) << c.arguments.back();
        // No row asks for help or the version, so a status can only come from a refusal.
        EXPECT_EQ(parsed.line.exitStatus.has_value(), !c.errors.empty()) << c.arguments.back();
        EXPECT_EQ(parsed.complaint, c.errors) << c.arguments.back();
    }
}

TEST(CommandLineTest, GameSpeedTakesOneOfTheSpeeds) {
    // "080" is refused although it equals 80 as a number, so the spelling counts and not just the
    // numeric value.
    const struct {
        std::vector<std::string> arguments;
        std::optional<int> gameSpeed;
        std::string errors;  // the first line on stderr, empty for none
    } cases[] = {
        {{"--game-speed", "80"}, 80, ""},
        {{"--game-speed=60"}, 60, ""},
        {{"--game-speed", "100", "--replay", "best"}, 100, ""},
        {{"--game-speed", "70"}, std::nullopt, "tamrix: invalid value for --game-speed: '70'"},
        {{"--game-speed=080"}, std::nullopt, "tamrix: invalid value for --game-speed: '080'"},
        {{"--game-speed", "fast"}, std::nullopt, "tamrix: invalid value for --game-speed: 'fast'"},
        {{"--game-speed"}, std::nullopt, "tamrix: missing value for '--game-speed'"},
    };
    for (const auto& c : cases) {
        const Parsed parsed = Parse(c.arguments);
        EXPECT_EQ(parsed.line.gameSpeed, c.gameSpeed) << c.arguments.back();
        EXPECT_EQ(parsed.line.exitStatus.has_value(), !c.errors.empty()) << c.arguments.back();
        EXPECT_EQ(parsed.complaint, c.errors) << c.arguments.back();
    }
}

TEST(CommandLineTest, RenderScaleAndFrameCapTakeTheirValuesOnly) {
    // "off" comes back as a cap of 0, while a typed 0 is refused; the accepted numbers end at
    // 1000. "-30" after --frame-cap is read as its value, so the complaint is about the value and
    // not about an unknown option.
    const struct {
        std::vector<std::string> arguments;
        std::optional<RenderScaleChoice> renderScale;
        std::optional<int> frameCap;
        std::string errors;  // the first line on stderr, empty for none
    } cases[] = {
        {{"--render-scale", "auto"}, RenderScaleChoice::AUTO, std::nullopt, ""},
        {{"--render-scale=100"}, RenderScaleChoice::PERCENT_100, std::nullopt, ""},
        {{"--render-scale", "75", "--frame-cap", "60"}, RenderScaleChoice::PERCENT_75, 60, ""},
        {{"--render-scale", "50", "--frame-cap=off"}, RenderScaleChoice::PERCENT_50, 0, ""},
        {{"--frame-cap", "144"}, std::nullopt, 144, ""},
        {{"--frame-cap", "1000"}, std::nullopt, 1000, ""},
        {{"--render-scale", "60"}, std::nullopt, std::nullopt, "tamrix: invalid value for --render-scale: '60'"},
        {{"--render-scale", "Auto"}, std::nullopt, std::nullopt, "tamrix: invalid value for --render-scale: 'Auto'"},
        {{"--frame-cap", "0"}, std::nullopt, std::nullopt, "tamrix: invalid value for --frame-cap: '0'"},
        {{"--frame-cap", "1001"}, std::nullopt, std::nullopt, "tamrix: invalid value for --frame-cap: '1001'"},
        {{"--frame-cap", "60fps"}, std::nullopt, std::nullopt, "tamrix: invalid value for --frame-cap: '60fps'"},
        {{"--frame-cap", "-30"}, std::nullopt, std::nullopt, "tamrix: invalid value for --frame-cap: '-30'"},
        {{"--frame-cap"}, std::nullopt, std::nullopt, "tamrix: missing value for '--frame-cap'"},
        {{"--frame-cap", "30", "--help"}, std::nullopt, 30, ""},
    };
    for (const auto& c : cases) {
        // The joined form "--frame-cap=off" can be a single element, so the second is read only
        // when it exists.
        const std::string shown = c.arguments.front() + " " + (c.arguments.size() > 1 ? c.arguments[1] : "");
        std::FILE* out = std::tmpfile();
        std::FILE* errors = std::tmpfile();
        ASSERT_NE(out, nullptr);
        ASSERT_NE(errors, nullptr);
        const CommandLine line = ParseCommandLine(c.arguments, out, errors);
        const std::string complaint = test::WrittenText(errors);
        EXPECT_EQ(complaint.substr(0, complaint.find('\n')), c.errors) << shown;
        // The exit status is left out for accepted rows because the one with --help does set it,
        // and its cap of 30 must still be returned.
        if (c.errors.empty()) {
            EXPECT_EQ(line.renderScale, c.renderScale) << shown;
            EXPECT_EQ(line.frameCap, c.frameCap) << shown;
        } else {
            EXPECT_EQ(line.exitStatus, EXIT_USAGE) << shown;
        }
        std::fclose(out);
        std::fclose(errors);
    }
}

// The built program, with no display of any kind to connect to.
TEST(CommandLineTest, ProgramAnswersWithoutADisplay) {
    const struct {
        QStringList arguments;
        int exitStatus;
        std::string out;
        // The whole of stderr here, usage included, not just the first line as in the tables
        // above.
        std::string errors;
    } runs[] = {
        {{"--help"}, 0, UsageText(), ""},
        {{"--version"}, 0, VERSION_LINE, ""},
        {{"--fullscreen"}, EXIT_USAGE, "", "tamrix: unknown option '--fullscreen'\n" + UsageText()},
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, since it could select a Qt platform that needs no display and hide
    // a program that wants one. Only the copy handed to the child changes.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    // The texts compared are English, whatever the desktop speaks.
    environment.insert("LANGUAGE", "en");
    for (const auto& run : runs) {
        const std::string shown = run.arguments.join(' ').toStdString();
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(TAMRIX_PROGRAM, run.arguments);
        // A program that hangs or cannot be started ends the test here, before its status and
        // output are read.
        ASSERT_TRUE(program.waitForFinished(10000)) << shown;
        // Checked along with the code, because an exit code means nothing after a crash.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << shown;
        EXPECT_EQ(program.exitCode(), run.exitStatus) << shown;
        EXPECT_EQ(program.readAllStandardOutput().toStdString(), run.out) << shown;
        // An exact match also catches any extra warning printed about the absent display.
        EXPECT_EQ(program.readAllStandardError().toStdString(), run.errors) << shown;
    }
}

}  // namespace
}  // namespace tamrix
