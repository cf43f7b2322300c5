// What the OpenGL driver behind a context offers, read once with GL itself: its renderer, swap
// control, the largest texture, and the depth formats and sample counts it really allocates.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/render/RenderTypes.h"

class QOpenGLContext;
class QSurface;

namespace tamrix {

struct GlDriverCaps {
    std::string renderer;  // GL_RENDERER
    bool swapControl = false;
    std::uint32_t maxTextureSize = 0;
    // Depth formats a renderbuffer can be made with.
    std::set<Format> depthFormats;
    // Sample counts from 2 to 16 each storage can be allocated with, exactly: colour buffers (all
    // RGBA8) under FORMAT_X8R8G8B8, depth buffers under their format.
    std::map<Format, std::set<std::uint32_t>> sampleCounts;
};

// Makes context current on surface, probes the driver and releases the context again; nothing
// when the context cannot be made current or lacks the OpenGL 3.3 core functions.
std::optional<GlDriverCaps> ProbeGlDriver(QOpenGLContext& context, QSurface& surface);

// The context's GLX swap-interval entry point (MESA, else SGI); null when the driver has none.
using SwapIntervalFunction = int (*)(int);
SwapIntervalFunction FindSwapIntervalFunction(QOpenGLContext& context);

}  // namespace tamrix
