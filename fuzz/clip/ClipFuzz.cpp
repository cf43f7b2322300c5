// Fuzzes clip loading: the input is written as a clip file, loaded preloaded and streamed,
// and every frame is uploaded (both placements, second images on) into a recording texture.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "overlay/ClipFile.h"
#include "overlay/ClipMovie.h"
#include "overlay/SwitchTable.h"
#include "platform/render/recording/RecordingRenderDevice.h"

namespace {

const std::string& ScratchFile() {
    static const std::string path = [] {
        char name[] = "/tmp/fuzz_clip_XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) close(fd);
        return std::string(name);
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tamrix;
    std::FILE* file = std::fopen(ScratchFile().c_str(), "wb");
    if (file == nullptr) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    SwitchTable[0].flag = 1;
    RecordingRenderDevice device;
    for (const bool preload : {true, false}) {
        const ClipMovieParams params{ScratchFile(), size > 8 ? data[8] - 3 : 0, preload};
        ClipMovie movie(&params);
        // Sides as a player makes them, capped so each run stays fast; uploads past the edge are cut.
        const auto side = [](std::int32_t n) { return static_cast<std::uint32_t>(std::min(RoundUpToPowerOfTwo(n), 256)); };
        const auto texture = device.CreateTexture(side(movie.CanvasWidth()), side(movie.CanvasHeight()), 1, FORMAT_A8R8G8B8);
        for (std::int32_t i = 0; i < movie.FrameCount(); ++i) {
            movie.UploadFrame(movie.FrameAt(i), texture.get());
            movie.UploadFrameOnCanvas(movie.FrameAt(i), texture.get());
        }
    }
    return 0;
}
