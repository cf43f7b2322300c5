// The descriptor of a text-only overlay clip in the HUD's text style: white text, opaque,
// fading in and out, in a rectangle of the overlay's 800 x 600 view.
#pragma once

#include <array>

#include "overlay/ClipDescriptor.h"

namespace tamrix {

// rect: x, y of the lower-left corner, width, height.
ClipDescriptor TextLineDescriptor(const std::array<float, 4>& rect);

}  // namespace tamrix
