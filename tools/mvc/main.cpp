// mvc: packs PNG frames into a .mvc clip, describes a clip, and unpacks its frames as PNG.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "overlay/ClipFile.h"
#include "overlay/ClipMovie.h"
#include "overlay/SwitchTable.h"
#include "platform/image/ImageDecoder.h"
#include "platform/render/recording/RecordingRenderDevice.h"
#include "tools/clipwriter/ClipWriter.h"

namespace tamrix {
namespace {

// Packs image files into a clip, prints what a clip holds, or draws its frames out as PNG files.
// main chooses Pack, Info or Unpack by the first argument and passes the rest on with the
// command's name at argv[0]. Pack goes through the clip encoder, while the other two open the file
// as a ClipMovie after checking that it is a regular file and a clip. Each returns the exit code:
// 0 for success, 1 for a failure, 2 for wrong usage.
constexpr const char* USAGE =
    "usage:\n"
    "  mvc pack OUT.mvc [--format argb|dxt3] [--canvas WxH] FRAME.png... [--second FRAME.png...]\n"
    "  mvc info FILE.mvc\n"
    "  mvc unpack FILE.mvc DIR [--second]\n";

int Fail(const std::string& message) {
    std::fprintf(stderr, "mvc: %s\n", message.c_str());
    return 1;
}

int Usage() {
    std::fputs(USAGE, stderr);
    return 2;
}

std::string FormatName(std::uint32_t code) {
    if (code == FORMAT_A8R8G8B8) return "A8R8G8B8";
    if (code == FORMAT_DXT3) return "DXT3";
    if (code == FORMAT_X8R8G8B8) return "X8R8G8B8";
    if (code == FORMAT_DXT1) return "DXT1";
    if (code == FORMAT_DXT5) return "DXT5";
    return "unknown";
}

// Reads text such as "640x480": the first number has to stop at an x or X and the second at the
// end of the text. Both must lie between 1 and CLIP_MAX_CANVAS_SIDE. The width and height are
// written only once everything has passed, so a bad text leaves them as they were.
bool ParseCanvas(std::string_view text, int& width, int& height) {
    const std::string value(text);
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an old error would otherwise make a
    // good size fail.
    errno = 0;
    const long w = std::strtol(value.c_str(), &end, 10);
    if (end == value.c_str() || (*end != 'x' && *end != 'X')) return false;
    const char* rest = end + 1;
    const long h = std::strtol(rest, &end, 10);
    if (end == rest || *end != '\0' || errno != 0 || w <= 0 || h <= 0 || w > CLIP_MAX_CANVAS_SIDE ||
        h > CLIP_MAX_CANVAS_SIDE) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

int Pack(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::filesystem::path out = argv[1];
    ClipWriterOptions options;
    std::vector<std::string> firstFiles;
    std::vector<std::string> secondFiles;
    bool inSecond = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option that needs a value but stands last fails this test, runs on to the "--" check
        // and is reported as unknown.
        if (arg == "--format" && i + 1 < argc) {
            const std::string_view format = argv[++i];
            if (format == "argb") {
                options.format = FORMAT_A8R8G8B8;
            } else if (format == "dxt3") {
                options.format = FORMAT_DXT3;
            } else {
                return Fail("unknown format '" + std::string(format) + "' (use argb or dxt3)");
            }
        } else if (arg == "--canvas" && i + 1 < argc) {
            if (!ParseCanvas(argv[++i], options.canvasWidth, options.canvasHeight)) {
                // The index has already moved on to the value, so this names the bad size and not
                // the option.
                return Fail("bad canvas '" + std::string(argv[i]) + "' (use WxH, each 1 to 2048)");
            }
        } else if (arg == "--second") {
            // Applies to all the file names after it; options may still follow among them.
            inSecond = true;
        } else if (arg.starts_with("--")) {
            return Fail("unknown option '" + std::string(arg) + "'");
        } else {
            (inSecond ? secondFiles : firstFiles).emplace_back(arg);
        }
    }
    if (firstFiles.empty()) return Fail("no frame images given");

    // Adds the decoded images in the order of the files and stops at the first that can't be read.
    // The result is the error message, empty when all were loaded.
    const auto load = [](const std::vector<std::string>& files, std::vector<Image>& images) -> std::string {
        for (const std::string& file : files) {
            std::optional<Image> image = DecodeImageFile(file);
            if (!image) return "cannot read image '" + file + "'";
            images.push_back(std::move(*image));
        }
        return {};
    };
    std::vector<Image> frames;
    std::vector<Image> seconds;
    if (std::string error = load(firstFiles, frames); !error.empty()) return Fail(error);
    if (std::string error = load(secondFiles, seconds); !error.empty()) return Fail(error);

    const ClipWriterResult clip = EncodeClip(frames, seconds, options);
    // No bytes means that the encoder refused the input, with the reason in error.
    if (clip.bytes.empty()) return Fail(clip.error);
    std::string error;
    if (!WriteFileBytes(out, clip.bytes, error)) return Fail(error);
    std::printf("%s: %zu frames, %zu bytes\n", out.c_str(), frames.size(), clip.bytes.size());
    return 0;
}

void PrintImage(const char* label, const ClipRect& rect, std::uint32_t offset, std::uint32_t size,
                std::span<const std::uint8_t> bytes) {
    ImageInfo info;
    // Only whether the data decodes matters here, along with the details in info; the pixels are
    // dropped.
    const bool decodes = DecodeImage(bytes, &info).has_value();
    // The right and bottom edges lie just outside the image: x 10..50 is 40 pixels wide.
    std::printf("  %s: x %d..%d, y %d..%d (%d x %d), %u bytes at %u, ", label, rect.x0, rect.x1, rect.y0, rect.y1,
                rect.x1 - rect.x0, rect.y1 - rect.y0, size, offset);
    if (decodes) {
        std::printf("%s %d x %d%s\n", ImageFileFormatName(info.format), info.width, info.height,
                    info.hasAlpha ? " with alpha" : "");
    } else {
        std::printf("not a readable image\n");
    }
}

int Info(int argc, char** argv) {
    if (argc != 2) return Usage();
    const std::string file = argv[1];
    if (!std::filesystem::is_regular_file(file)) return Fail("cannot open '" + file + "'");
    if (!IsClipFile(file)) return Fail("'" + file + "' is not a clip file (it does not start with VELK)");
    const ClipMovieParams params{file, 0, true};
    ClipMovie movie(&params);
    std::printf("file: %s\n", file.c_str());
    std::printf("frames: %d\n", movie.FrameCount());
    // A file with fewer whole frames than its header names is still listed as far as it goes, but
    // the exit code at the end is 1.
    if (movie.DeclaredFrameCount() != movie.FrameCount()) {
        std::printf("damaged: the header names %d frames, the file holds %d whole ones\n", movie.DeclaredFrameCount(),
                    movie.FrameCount());
    }
    std::printf("second images: %s\n", movie.HasSecondImages() ? "yes" : "no");
    std::printf("format: %u (%s)\n", static_cast<std::uint32_t>(movie.PixelFormat()),
                FormatName(movie.PixelFormat()).c_str());
    std::printf("canvas: %d x %d\n", movie.CanvasWidth(), movie.CanvasHeight());
    for (std::int32_t i = 0; i < movie.FrameCount(); ++i) {
        const ClipFrame& frame = *movie.FrameAt(i);
        std::printf("frame %d\n", i);
        PrintImage("first", frame.rect1, frame.offset1, frame.size1, frame.data1);
        if (movie.HasSecondImages()) PrintImage("second", frame.rect2, frame.offset2, frame.size2, frame.data2);
    }
    return movie.DeclaredFrameCount() == movie.FrameCount() ? 0 : 1;
}

int Unpack(int argc, char** argv) {
    if (argc < 3 || argc > 4) return Usage();
    const std::string file = argv[1];
    const std::filesystem::path folder = argv[2];
    bool second = false;
    if (argc == 4) {
        if (std::string_view(argv[3]) != "--second") return Usage();
        second = true;
    }
    if (!std::filesystem::is_regular_file(file)) return Fail("cannot open '" + file + "'");
    if (!IsClipFile(file)) return Fail("'" + file + "' is not a clip file (it does not start with VELK)");
    const ClipMovieParams params{file, 0, true};
    ClipMovie movie(&params);
    if (movie.FrameCount() == 0) return Fail("'" + file + "' holds no frames");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return Fail("cannot create '" + folder.string() + "': " + ec.message());

    // The upload call has no argument for choosing between first and second images. The choice
    // goes through the flag in the movie's slot of the shared table, so it has to be set before
    // the first frame is drawn.
    SwitchTable[static_cast<std::size_t>(movie.SwitchSlot())].flag = second ? 1 : 0;
    const int width = movie.CanvasWidth();
    const int height = movie.CanvasHeight();
    RecordingRenderDevice device;
    int failures = 0;
    for (std::int32_t i = 0; i < movie.FrameCount(); ++i) {
        // Each frame alone on a cleared canvas, as a clip overlay shows it.
        const auto texture = device.CreateTexture(static_cast<std::uint32_t>(RoundUpToPowerOfTwo(width)),
                                                  static_cast<std::uint32_t>(RoundUpToPowerOfTwo(height)), 1,
                                                  FORMAT_A8R8G8B8);
        movie.UploadFrameOnCanvas(movie.FrameAt(i), texture.get());
        // The texture's sides are rounded up to powers of two, so a 640 x 480 canvas sits in one
        // of 1024 x 512. Taking the smaller side cuts the padding off again and keeps the reads
        // below inside the texture.
        Image canvas(std::min<int>(width, static_cast<int>(texture->Width())),
                     std::min<int>(height, static_cast<int>(texture->Height())));
        for (int y = 0; y < canvas.height; ++y) {
            for (int x = 0; x < canvas.width; ++x) canvas.At(x, y) = texture->Pixel(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
        }
        char name[32];
        // Four digits keep the files in frame order when sorted by name, up to frame 9999: frame 7
        // becomes frame0007.png.
        std::snprintf(name, sizeof name, "frame%04d.png", i);
        std::string error;
        if (!WriteFileBytes(folder / name, EncodePng(canvas), error)) {
            std::fprintf(stderr, "mvc: %s\n", error.c_str());
            // A frame that can't be written doesn't stop the others; it lowers the count printed
            // below and turns the exit code to 1.
            ++failures;
        }
    }
    std::printf("%s: %d frames written to %s\n", file.c_str(), movie.FrameCount() - failures, folder.c_str());
    return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tamrix

int main(int argc, char** argv) {
    if (argc < 2) return tamrix::Usage();
    const std::string_view command = argv[1];
    // Moving argv on by one puts the command's name at argv[0], so each command counts its own
    // arguments from 1.
    if (command == "pack") return tamrix::Pack(argc - 1, argv + 1);
    if (command == "info") return tamrix::Info(argc - 1, argv + 1);
    if (command == "unpack") return tamrix::Unpack(argc - 1, argv + 1);
    std::fprintf(stderr, "mvc: unknown command '%s'\n", argv[1]);
    return tamrix::Usage();
}
