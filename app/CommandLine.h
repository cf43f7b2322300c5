// The program's command-line options, read before any window system is touched, so --help and
// --version work without a display.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "frame/RenderScaleName.h"

namespace tamrix {

// What the options ask of the program.
struct CommandLine {
    // Set when the program ends right after reading its options, with this exit status.
    std::optional<int> exitStatus;
    // --replay FILE|best: a saved game to show before playing ("best": the best win's).
    std::optional<std::string> replay;
    // --render-scale auto|100|75|50: the 3D scene's share of the view's pixels for this start.
    std::optional<RenderScaleChoice> renderScale;
    // --frame-cap N|off: frames per second at most for this start; 0 for off.
    std::optional<int> frameCap;
    // --game-speed 100|80|60: the speed of this start's games, in percent.
    std::optional<int> gameSpeed;
};

// The values --frame-cap takes, nullopt for anything else: a cap from 1 to MAX_FRAME_CAP frames
// per second, or "off" (0).
constexpr int MAX_FRAME_CAP = 1000;
std::optional<int> ParseFrameCap(const std::string& value);

// Exit status of a command line the program does not understand.
constexpr int EXIT_USAGE = 2;

// The usage text: the synopsis and one line per option.
std::string UsageText();

// Reads arguments (without the program name). --help prints the usage and --version the
// version on out, each ending the program with status 0 (the first of them answers); an
// argument that is not an option of the program prints a complaint and the usage on errors and
// ends it with EXIT_USAGE, whatever else was given, as does an option that takes a value (as the
// next argument or after "=") given none or one it does not take.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments, std::FILE* out = stdout,
                             std::FILE* errors = stderr);

}  // namespace tamrix
