// Every reader of outside bytes given files that claim the largest sizes its checks allow, in a
// child process whose address space is capped a little above what it already uses: a reader may
// refuse such a file or fail to allocate, but the process must go on. Replays are also refused
// for the right reason: a file larger than its headers say is never read in.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/SettingsRecord.h"
#include "overlay/ClipFile.h"
#include "overlay/ClipMovie.h"
#include "overlay/TextRasterizer.h"
#include "platform/audio/WavDecoder.h"
#include "platform/image/ImageDecoder.h"
#include "platform/render/recording/RecordingRenderDevice.h"
#include "platform/scenefile/SceneFile.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/TempDir.h"
#include "replay/InputRecording.h"
#include "replay/ReplayFile.h"

namespace tamrix {
namespace {

// What the reader may allocate beyond the process's size before the cap: less than the largest
// buffers the readers' size checks allow, so their allocation failures are reached.
constexpr std::uint64_t HEADROOM_BYTES = 384ull << 20;
constexpr std::uint64_t MEGABYTE = 1ull << 20;

void PutU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
}

// Writes `head` and extends the file with a hole to `size` bytes: large, but costs no disk.
std::filesystem::path SparseFile(const test::TempDir& dir, const std::string& name, const std::string& head,
                                 std::uint64_t size) {
    const std::filesystem::path path = dir.Write(name, head);
    std::filesystem::resize_file(path, size);
    return path;
}

// A sparse file of size bytes starting with head and ending with the CRC-32 (zlib's) of the bytes
// before it, as a replay file does.
std::filesystem::path SealedSparseFile(const test::TempDir& dir, const std::string& name, const std::string& head,
                                       std::uint64_t size) {
    const std::filesystem::path path = SparseFile(dir, name, head, size);
    uLong crc = ::crc32(0L, reinterpret_cast<const Bytef*>(head.data()), static_cast<uInt>(head.size()));
    static const std::vector<Bytef> zeros(MEGABYTE);
    for (std::uint64_t left = size - 4 - head.size(); left > 0;) {
        const std::uint64_t part = std::min<std::uint64_t>(left, zeros.size());
        crc = ::crc32(crc, zeros.data(), static_cast<uInt>(part));
        left -= part;
    }
    std::string sealed(4, '\0');
    PutU32(sealed, 0, static_cast<std::uint32_t>(crc));
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(size - 4));
    file.write(sealed.data(), 4);
    return path;
}

std::uint64_t VirtualMemoryBytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    std::uint64_t kilobytes = 0;
    while (status >> key) {
        if (key == "VmSize:" && status >> kilobytes) return kilobytes * 1024;
    }
    return 0;
}

// Runs `read` in a child under the address-space cap; the child's exit status (0 when the read
// returned) or the signal that ended it.
std::string RunCapped(const std::function<void()>& read, std::uint64_t headroom) {
    const pid_t child = ::fork();
    if (child == 0) {
        const std::uint64_t cap = VirtualMemoryBytes() + headroom;
        const rlimit limit{cap, cap};
        if (VirtualMemoryBytes() == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(3);
        // An exception escaping a reader ends the child as it would end the program.
        [&]() noexcept { read(); }();
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return "no child";
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "exit " + std::to_string(WEXITSTATUS(status));
}

std::string ClipHeader(std::int32_t frames) {
    std::string header(CLIP_HEADER_SIZE + CLIP_ENTRY_SIZE, '\0');
    header.replace(0, 4, "VELK");
    PutU32(header, CLIP_HEADER_FRAME_COUNT, static_cast<std::uint32_t>(frames));
    PutU32(header, CLIP_HEADER_CANVAS_WIDTH, 64);
    PutU32(header, CLIP_HEADER_CANVAS_HEIGHT, 64);
    return header;
}

// A replay's headers: fingerprint 0, a recording of frameCount frames with its outcome taking
// recordingLength bytes; the file is as long as they say.
std::string ReplayHead(std::uint32_t frameCount, std::uint32_t recordingLength) {
    std::string head(38, '\0');
    head.replace(0, 4, "TMXP");
    head[4] = 2;
    head[16] = 100;  // full speed
    PutU32(head, 18, recordingLength);
    head.replace(22, 4, "TMXR");
    head[26] = 1;
    head[28] = 1;
    PutU32(head, 34, frameCount);
    return head;
}

// Exits the child with 4 unless the replay at path is refused for problem.
void ExpectRefused(const std::filesystem::path& path, ReplayProblem problem) {
    if (ReadReplay(path).problem != problem) ::_exit(4);
}

struct Case {
    const char* name;
    std::function<void(const test::TempDir&)> read;
    std::uint64_t headroom = HEADROOM_BYTES;
};

const std::array<Case, 10> CASES = {{
    {"clip preloaded whole, larger than the cap",
     [](const test::TempDir& dir) {
         const auto path = SparseFile(dir, "big.mvc", ClipHeader(1), 1024 * MEGABYTE);
         const ClipMovieParams params{path.string(), 0, true};
         ClipMovie movie(&params);
         if (movie.FrameCount() != 0 && !movie.FrameAt(0)->data1.empty()) ::_exit(4);
     }},
    {"clip streamed, one frame image larger than the cap",
     [](const test::TempDir& dir) {
         std::string head = ClipHeader(1);
         PutU32(head, CLIP_HEADER_SIZE + CLIP_ENTRY_OFFSET1, 128);
         PutU32(head, CLIP_HEADER_SIZE + CLIP_ENTRY_SIZE1, static_cast<std::uint32_t>(1000 * MEGABYTE));
         head.replace(CLIP_HEADER_SIZE + CLIP_ENTRY_RECT1, 8, std::string("\0\0\x10\0\0\0\x10\0", 8));
         const auto path = SparseFile(dir, "frame.mvc", head, 1024 * MEGABYTE);
         const ClipMovieParams params{path.string(), 0, false};
         ClipMovie movie(&params);
         RecordingRenderDevice device;
         const auto texture = device.CreateTexture(64, 64, 1, FORMAT_A8R8G8B8);
         movie.UploadFrame(movie.FrameAt(0), texture.get());
     }},
    {"wav at the largest file size, 8-bit samples expanding",
     [](const test::TempDir& dir) {
         std::string head = std::string("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x44\xac\0\0\x01\0\x08\0data", 40) +
                            std::string(4, '\0');
         const std::uint64_t size = 256 * MEGABYTE;
         PutU32(head, 4, static_cast<std::uint32_t>(size - 8));
         PutU32(head, 40, static_cast<std::uint32_t>(size - 44));
         DecodeWavFile(SparseFile(dir, "big.wav", head, size));
     }},
    {"DDS at the largest file size and pixel count",
     [](const test::TempDir& dir) {
         // DDS_HEADER: size 124, flags caps|height|width|pixelformat, 8192 x 8192, A8R8G8B8.
         std::string head(128, '\0');
         head.replace(0, 4, "DDS ");
         PutU32(head, 4, 124);
         PutU32(head, 8, 0x1007);
         PutU32(head, 12, 8192);
         PutU32(head, 16, 8192);
         PutU32(head, 76, 32);
         PutU32(head, 80, 0x41);
         PutU32(head, 88, 32);
         PutU32(head, 92, 0x00ff0000);
         PutU32(head, 96, 0x0000ff00);
         PutU32(head, 100, 0x000000ff);
         PutU32(head, 104, 0xff000000);
         PutU32(head, 108, 0x1000);
         DecodeImageFile(SparseFile(dir, "big.dds", head, 512 * MEGABYTE).string());
     }},
    {"x file at the largest file size",
     [](const test::TempDir& dir) {
         LoadSceneFile(SparseFile(dir, "big.x", "xof 0303txt 0032\nHeader{1;0;1;}\n", 256 * MEGABYTE).string());
     }},
    {"x mesh claiming the most vertices a count may hold",
     [](const test::TempDir& dir) {
         LoadSceneFile(dir.Write("count.x", "xof 0303txt 0032\nMesh m { 2147483647; 0.0;0.0;0.0;; 1; 3;0,0,0;; }\n")
                           .string());
     }},
    {"recording of the most frames at the largest file size",
     [](const test::TempDir& dir) {
         std::string head(16, '\0');
         head.replace(0, 4, "TMXR");
         head[4] = 1;
         PutU32(head, 12, RECORDING_MAX_FRAMES);
         ReadInputRecording(SparseFile(dir, "big.rec", head, RECORDING_MAX_FILE_BYTES));
     }},
    {"replay of the most frames at the largest size, with memory for its bytes but not its frames",
     [](const test::TempDir& dir) {
         const std::uint32_t length = static_cast<std::uint32_t>(RECORDING_MAX_FILE_BYTES);
         const auto path = SealedSparseFile(dir, "big.tmxreplay", ReplayHead(RECORDING_MAX_FRAMES, length),
                                            REPLAY_MAX_FILE_BYTES);
         ExpectRefused(path, ReplayProblem::UNREADABLE);
     },
     REPLAY_MAX_FILE_BYTES + 32 * MEGABYTE},
    {"replay whose headers claim a few frames in a file far larger, with little memory",
     [](const test::TempDir& dir) {
         ExpectRefused(SparseFile(dir, "long.tmxreplay", ReplayHead(2, 36 + 2 * 6), 256 * MEGABYTE),
                       ReplayProblem::DAMAGED);
     },
     16 * MEGABYTE},
    {"settings value far larger than the record",
     [](const test::TempDir& dir) {
         const SettingsStore store(dir.Path());
         const auto value = store.ValuePath(SETTINGS_KEY_PATH, SETTINGS_VALUE_NAME);
         std::filesystem::create_directories(value.parent_path());
         std::ofstream(value).close();
         std::filesystem::resize_file(value, 4096 * MEGABYTE);
         SettingsRecord record;
         ReadSettings(store, record);
     }},
}};

TEST(MemoryLimitTest, ReadersGoOnUnderAnAddressSpaceCap) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any cap allows";
#endif
    for (const Case& c : CASES) {
        test::TempDir dir;
        EXPECT_EQ(RunCapped([&] { c.read(dir); }, c.headroom), "exit 0") << c.name;
    }
}

// The text worker's rasterizer with less memory than it needs, at every point from none to enough:
// it gives no text or the text, and the process goes on.
TEST(MemoryLimitTest, TextRasterizerGoesOnUnderAnAddressSpaceCap) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any cap allows";
#endif
    TextStyle style;
    // Fonts are loaded before the cap, as in a running game.
    ASSERT_TRUE(RasterizeText(style, 64.0f, 16.0f).has_value());
    for (std::uint64_t headroom = 0; headroom <= 24 * MEGABYTE; headroom += MEGABYTE) {
        EXPECT_EQ(RunCapped([&] { RasterizeText(style, 1024.0f, 1024.0f); }, headroom), "exit 0")
            << headroom / MEGABYTE << " MB";
    }
}

}  // namespace
}  // namespace tamrix
