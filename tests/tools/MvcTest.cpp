// The mvc tool end to end: pack, info and unpack round trips, and its answers to bad input.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "platform/image/ImageDecoder.h"
#include "tests/support/TempDir.h"
#include "tools/clipwriter/ClipWriter.h"

namespace tamrix {
namespace {

// Runs the mvc program as a child process and checks its exit code, its text and the files it
// leaves behind. Frames are generated in memory, written as PNG files to the fixture's temporary
// directory and named on the command line. After an unpack, the decoded files are compared with
// freshly generated frames, so the generator functions must give the same pixels on repeated
// calls.
struct ToolRun {
    int exitCode = -1;
    std::string output;  // standard output and error together
};

// The shell splits the command at spaces and nothing is quoted, so paths passed in must hold no
// spaces or shell characters. An exit code of -1 means the pipe could not be opened or the process
// did not exit normally, for example when a signal ended it.
ToolRun Mvc(const std::string& arguments) {
    ToolRun run;
    const std::string command = std::string(MVC_PROGRAM) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) run.output += buffer.data();
    // pclose waits for the child to end and returns a wait status, which the macros must unpack to
    // get the exit code.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Frame i of a 60-frame animation: a ball moving over a still, half-transparent backdrop.
Image AnimationFrame(int i) {
    Image image(96, 48);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 96; ++x) {
            if (y >= 40) image.At(x, y) = 0x80204060u;
            const int dx = x - (8 + i), dy = y - 20;
            // The centre runs from x = 8 to x = 67 and the ball reaches 6 pixels either way, so it
            // stays on the canvas and above the backdrop, which starts at row 40. Red is i * 4, at
            // most 236, so it fits its byte and the colour changes from frame to frame along with
            // the place.
            if (dx * dx + dy * dy < 49) image.At(x, y) = 0xFF000000u | static_cast<std::uint32_t>(i * 4) << 16 | 0xC0u;
        }
    }
    return image;
}

class MvcTest : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return (dir.Path() / name).string(); }
    // Returns the paths with a space before each, ready to append to a command. The check is
    // EXPECT because gtest's ASSERT macros work only in functions that return void.
    std::string WriteFrames(const std::string& prefix, int count, Image (*make)(int)) {
        std::string list;
        for (int i = 0; i < count; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, "%s%02d.png", prefix.c_str(), i);
            std::string error;
            EXPECT_TRUE(WriteFileBytes(Path(name), EncodePng(make(i)), error)) << error;
            list += " " + Path(name);
        }
        return list;
    }
    test::TempDir dir;
};

TEST_F(MvcTest, SixtyFramesRoundTripThroughPackInfoAndUnpack) {
    const std::string frames = WriteFrames("in", 60, AnimationFrame);
    const ToolRun pack = Mvc("pack " + Path("ball.mvc") + " --format dxt3" + frames);
    ASSERT_EQ(pack.exitCode, 0) << pack.output;

    const ToolRun info = Mvc("info " + Path("ball.mvc"));
    ASSERT_EQ(info.exitCode, 0) << info.output;
    // The line break after the number keeps a longer one, such as 600, from matching.
    EXPECT_NE(info.output.find("frames: 60\n"), std::string::npos) << info.output;
    EXPECT_NE(info.output.find("canvas: 96 x 48"), std::string::npos) << info.output;
    EXPECT_NE(info.output.find("(DXT3)"), std::string::npos) << info.output;
    EXPECT_NE(info.output.find("frame 59\n"), std::string::npos) << info.output;
    EXPECT_NE(info.output.find("PNG"), std::string::npos) << info.output;

    const ToolRun unpack = Mvc("unpack " + Path("ball.mvc") + " " + Path("out"));
    ASSERT_EQ(unpack.exitCode, 0) << unpack.output;
    for (int i = 0; i < 60; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "out/frame%04d.png", i);
        const std::optional<Image> image = DecodeImageFile(Path(name));
        ASSERT_TRUE(image.has_value()) << name;
        // Exact equality holds even with --format dxt3, because the clip stores PNG images and the
        // format is just a header field.
        EXPECT_EQ(image->pixels, AnimationFrame(i).pixels) << name;
    }
}

Image Plain(int) { return Image(20, 10, 0xFF0000FFu); }
Image Marked(int) {
    Image image(20, 10, 0xFF0000FFu);
    // The one pixel that differs from Plain, so the second image's rectangle is the single pixel
    // at (7, 3).
    image.At(7, 3) = 0xFFFFFF00u;
    return image;
}

TEST_F(MvcTest, SecondImagesUnpackWithTheSwitchOn) {
    const std::string first = WriteFrames("a", 2, Plain);
    const std::string second = WriteFrames("b", 2, Marked);
    ASSERT_EQ(Mvc("pack " + Path("s.mvc") + first + " --second" + second).exitCode, 0);
    EXPECT_NE(Mvc("info " + Path("s.mvc")).output.find("second images: yes"), std::string::npos);
    ASSERT_EQ(Mvc("unpack " + Path("s.mvc") + " " + Path("off")).exitCode, 0);
    ASSERT_EQ(Mvc("unpack " + Path("s.mvc") + " " + Path("on") + " --second").exitCode, 0);
    // Plain and Marked ignore their argument, so Plain(0) also describes frame 1.
    EXPECT_EQ(DecodeImageFile(Path("off/frame0001.png"))->pixels, Plain(0).pixels);
    EXPECT_EQ(DecodeImageFile(Path("on/frame0001.png"))->pixels, Marked(0).pixels);
}

TEST_F(MvcTest, BadInputIsRefusedWithAMessage) {
    const std::string frame = WriteFrames("f", 1, Plain);
    dir.Write("text.mvc", "not a clip");
    dir.Write("notpng.png", "plain text");
    struct Case {
        std::string arguments;
        std::string message;
    };
    // The frame is 20 x 10, so a 10x5 canvas is too small for it, while "10" is no canvas size at
    // all. The variable frame already begins with a space, which is why none is written before it.
    const Case cases[] = {
        {"", "usage"},
        {"explode x", "unknown command"},
        {"pack " + Path("o.mvc"), "no frame images"},
        {"pack " + Path("o.mvc") + " --format rgb" + frame, "unknown format"},
        {"pack " + Path("o.mvc") + " --canvas 10" + frame, "bad canvas"},
        {"pack " + Path("o.mvc") + " --canvas 10x5" + frame, "larger than the canvas"},
        {"pack " + Path("o.mvc") + " " + Path("missing.png"), "cannot read image"},
        {"pack " + Path("o.mvc") + " " + Path("notpng.png"), "cannot read image"},
        {"pack " + Path("o.mvc") + frame + " --second" + frame + frame, "second images"},
        {"info " + Path("missing.mvc"), "cannot open"},
        {"info " + Path("text.mvc"), "not a clip file"},
        {"unpack " + Path("text.mvc") + " " + Path("x"), "not a clip file"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Mvc(c.arguments);
        EXPECT_NE(run.exitCode, 0) << c.arguments;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
    }
}

}  // namespace
}  // namespace tamrix
