// The chosen display configuration: one part for windowed and one for full-screen rendering,
// with the windowed flag saying which part is current.
#pragma once

#include <cstdint>

#include "frame/DeviceEnumeration.h"

namespace tamrix {

struct DeviceSettings {
    struct Part {
        const AdapterEntry* adapter = nullptr;
        const DeviceEntry* device = nullptr;
        const DeviceCombination* combination = nullptr;
        DisplayMode displayMode;
        Format depthStencilFormat = FORMAT_UNKNOWN;
        std::uint32_t multiSampleType = MULTISAMPLE_NONE;
        std::uint32_t multiSampleQuality = 0;
        VertexProcessingKind vertexProcessing = VP_SOFTWARE;
        std::uint32_t presentInterval = PRESENT_INTERVAL_DEFAULT;
    };

    bool windowed = true;
    Part windowedPart;
    // The render window's client size when the windowed part was chosen.
    std::int32_t windowedWidth = 0;
    std::int32_t windowedHeight = 0;
    Part fullScreenPart;

    Part& Current() { return windowed ? windowedPart : fullScreenPart; }
    const Part& Current() const { return windowed ? windowedPart : fullScreenPart; }
};

}  // namespace tamrix
