// Texture sides for clips and the clip-file test.
#include "overlay/ClipFile.h"

#include <cstdint>
#include <cstring>

#include "platform/fs/DataFile.h"

namespace tamrix {

// For example, 300 gives 512, 1024 stays 1024 and 1025 gives 2048; zero and negative sides give 2.
std::int32_t RoundUpToPowerOfTwo(std::int32_t n) {
    if (n <= 2) return 2;
    for (std::int32_t side = 4; side <= 1024; side *= 2) {
        if (side >= n) return side;
    }
    return 2048;
}

bool IsClipFile(std::string_view path) {
    const std::unique_ptr<DataFile> file = DataFile::Open(path);
    std::uint8_t magic[4] = {};
    // A file that cannot be opened, or is shorter than four bytes, is not a clip.
    return file != nullptr && file->ReadAt(0, magic) == sizeof magic &&
           std::memcmp(magic, CLIP_MAGIC, sizeof magic) == 0;
}

}  // namespace tamrix
