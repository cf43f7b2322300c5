// inspect image FILE [--png OUT]: what the image decoder sees in a file.
#include <QImage>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/image/ImageDecoder.h"
#include "tools/inspect/InspectCommand.h"

namespace tamrix::inspect {
namespace {

// Decodes one image file with the game's decoder and prints the format, size and alpha it reports;
// with --png it also saves the decoded pixels as a PNG. The whole file is read into memory first,
// since DecodeImage works on bytes. Wrong arguments give exit code 2, and a file that can't be
// opened, decoded or written gives 1.
int RunImage(int argc, char** argv) {
    const char* path = nullptr;
    const char* pngOut = nullptr;
    for (int i = 1; i < argc; ++i) {
        // A closing --png with no name after it is taken as a file name instead.
        if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc) {
            pngOut = argv[++i];
        } else if (!path) {
            path = argv[i];
        } else {
            // A second file name clears the first, so that the check below prints the usage.
            path = nullptr;
            break;
        }
    }
    if (!path) {
        std::fprintf(stderr, "usage: inspect image FILE [--png OUT]\n");
        return 2;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::printf("error: cannot open %s\n", path);
        return 1;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ImageInfo info;
    const std::optional<Image> image = DecodeImage(bytes, &info);
    if (!image && !info.error.empty()) {
        std::printf("error: %s\n", info.error.c_str());
        return 1;
    }
    if (!image) {
        std::printf("error: not a decodable image (PNG, JPEG, BMP, GIF, TGA or DDS within 16384 x 16384 and 64 M pixels)\n");
        return 1;
    }
    std::printf("format: %s\n", ImageFileFormatName(info.format));
    if (!info.pixelFormat.empty()) std::printf("pixel format: %s\n", info.pixelFormat.c_str());
    std::printf("width: %d\n", info.width);
    std::printf("height: %d\n", info.height);
    std::printf("alpha: %s\n", info.hasAlpha ? "yes" : "no");
    if (pngOut) {
        // QImage uses these pixels in place without copying them, so image has to outlive out.
        const QImage out(reinterpret_cast<const uchar*>(image->pixels.data()), image->width, image->height,
                         image->width * 4, QImage::Format_ARGB32);
        if (!out.save(QString::fromLocal8Bit(pngOut), "PNG")) {
            std::printf("error: cannot write %s\n", pngOut);
            return 1;
        }
        std::printf("png: %s\n", pngOut);
    }
    return 0;
}

const RegisterCommand registration({"image", "FILE [--png OUT]", RunImage});

}  // namespace
}  // namespace tamrix::inspect
