// Texture sides for clips and the clip-file test.
#include "overlay/ClipFile.h"

#include <cstdio>
#include <cstring>

#include "platform/fs/FileSystem.h"

namespace tamrix {

std::int32_t RoundUpToPowerOfTwo(std::int32_t n) {
    if (n <= 2) return 2;
    for (std::int32_t side = 4; side <= 1024; side *= 2) {
        if (side >= n) return side;
    }
    return 2048;
}

bool IsClipFile(std::string_view path) {
    std::FILE* file = std::fopen(ResolvePath(path).c_str(), "rb");
    if (file == nullptr) return false;
    char magic[4] = {};
    const std::size_t got = std::fread(magic, 1, sizeof magic, file);
    std::fclose(file);
    return got == sizeof magic && std::memcmp(magic, CLIP_MAGIC, sizeof magic) == 0;
}

}  // namespace tamrix
