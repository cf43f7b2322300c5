/*
 * One table pairs each choice with its text, and both functions search it from the top, so a
 * written name reads back as the same choice.
 */
#include "frame/RenderScaleName.h"

#include <array>
#include <utility>

namespace tamrix {
namespace {

constexpr std::array<std::pair<RenderScaleChoice, const char*>, 4> NAMES{{
    {RenderScaleChoice::AUTO, "auto"},
    {RenderScaleChoice::PERCENT_100, "100"},
    {RenderScaleChoice::PERCENT_75, "75"},
    {RenderScaleChoice::PERCENT_50, "50"},
}};

}  // namespace

const char* RenderScaleName(RenderScaleChoice choice) {
    for (const auto& [named, name] : NAMES) {
        if (named == choice) return name;
    }
    // A value outside the table, such as a cast integer, reads as Auto.
    return "auto";
}

std::optional<RenderScaleChoice> ParseRenderScale(const std::string& name) {
    // The match is exact: "Auto" or "75%" gives nullopt.
    for (const auto& [choice, text] : NAMES) {
        if (name == text) return choice;
    }
    return std::nullopt;
}

}  // namespace tamrix
