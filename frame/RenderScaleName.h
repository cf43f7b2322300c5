// The render scale choices as the command line and the options file write them:
// "auto", "100", "75" and "50".
#pragma once

#include <optional>
#include <string>

#include "frame/RenderScaleController.h"

namespace tamrix {

const char* RenderScaleName(RenderScaleChoice choice);
// The choice a name stands for; nullopt for any other text.
std::optional<RenderScaleChoice> ParseRenderScale(const std::string& name);

}  // namespace tamrix
