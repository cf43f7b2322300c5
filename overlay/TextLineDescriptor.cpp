// A text-only clip's descriptor.
#include "overlay/TextLineDescriptor.h"

namespace tamrix {

// Starts from a default descriptor and sets an identity rotation and unit scale, so the text is
// neither turned nor resized; other fields keep their defaults.
ClipDescriptor TextLineDescriptor(const std::array<float, 4>& rect) {
    ClipDescriptor d;
    d.framesPerSecond = 25;
    d.rotation = {0.0f, 0.0f, 0.0f, 1.0f};
    d.scale = {1.0f, 1.0f, 1.0f};
    d.fadeIn = 1;
    d.fadeOut = 1;
    d.textRect = rect;
    d.textOpacity = 255;
    d.textCornerColor.fill(RgbColor{255, 255, 255});
    d.textCornerAlpha.fill(255);
    return d;
}

}  // namespace tamrix
