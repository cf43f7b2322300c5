// Feeds arbitrary bytes to the `.x` loader: it must reject or load them without reading
// outside the data, crashing or hanging.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/scenefile/SceneFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tamrix::SceneLoadResult result = tamrix::LoadSceneFileFromMemory(std::span<const std::uint8_t>(data, size));
    if (result.scene && result.scene->animation) result.scene->animation->SetTime(0.5);
    return 0;
}
