// Clip files: texture sides, the magic, loading whole and damaged files, and frame uploads.
#include "overlay/ClipMovie.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "overlay/ClipFile.h"
#include "overlay/SwitchTable.h"
#include "platform/render/recording/RecordingRenderDevice.h"
#include "tests/overlay/ClipFixture.h"

namespace tamrix {
namespace {

using test::FrameWithRect;
using test::TempDir;
using test::WriteClip;

// Writes clip files, some of them damaged byte by byte, loads them as ClipMovie objects and checks
// the frames kept and the pixels uploaded to textures of a recording device. Uploads are tried
// both with the images loaded beforehand and with images read from the file when needed. Which
// image of a frame is drawn depends on the global switch table, so the fixture clears it after
// each test.
constexpr std::uint32_t RED = 0xFFFF0000u;
constexpr std::uint32_t GREEN = 0xFF00FF00u;

// Binary mode keeps the bytes as they are on every platform; the offsets used below depend on
// that.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Writes the lowest byte first, over the bytes already there; the string must reach at least to at
// + 4.
void PutU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// The parameters live only until this returns, so the movie must not hold on to the pointer.
ClipMovie Load(const std::filesystem::path& path, bool preload = true, std::int32_t switchSlot = 0) {
    const ClipMovieParams params{path.string(), switchSlot, preload};
    return ClipMovie(&params);
}

class ClipMovieTest : public ::testing::Test {
protected:
    void TearDown() override { ClearSwitchTable(); }
    TempDir dir;
    RecordingRenderDevice device;
};

TEST(RoundUpToPowerOfTwo, GivesTextureSidesFrom2To2048) {
    // Results stay within 2 and 2048: zero and negative numbers give 2, and 3000 gives 2048
    // although it is larger than that. A power of two maps to itself, and 1025 already needs 2048.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {-5, 2}, {0, 2}, {1, 2}, {2, 2}, {3, 4}, {4, 4}, {5, 8}, {129, 256}, {256, 256},
        {1000, 1024}, {1024, 1024}, {1025, 2048}, {3000, 2048}, {2147483647, 2048},
    };
    for (const auto& [n, side] : cases) EXPECT_EQ(RoundUpToPowerOfTwo(n), side) << n;
}

TEST_F(ClipMovieTest, OnlyFilesStartingWithTheMagicAreClips) {
    EXPECT_FALSE(IsClipFile(dir.Write("short.mvc", "VEL").string()));
    EXPECT_FALSE(IsClipFile(dir.Write("other.mvc", "VELX and more").string()));
    // The four magic bytes alone are enough here; whether a usable header follows is left to
    // loading.
    EXPECT_TRUE(IsClipFile(dir.Write("magic.mvc", "VELK").string()));
    EXPECT_FALSE(IsClipFile((dir.Path() / "missing.mvc").string()));
    EXPECT_FALSE(IsClipFile(dir.Path().string()));

    // Without the magic the canvas is 2 x 2, unlike a clip with a cut header, whose missing width
    // reads as 0.
    const ClipMovie notAClip = Load(dir.Path() / "other.mvc");
    EXPECT_EQ(notAClip.FrameCount(), 0);
    EXPECT_EQ(notAClip.CanvasWidth(), 2);
    EXPECT_EQ(notAClip.CanvasHeight(), 2);
    const ClipMovie none(nullptr);
    EXPECT_EQ(none.FrameCount(), 0);
}

TEST_F(ClipMovieTest, HeaderWithoutFramesKeepsItsCanvasAndAShortHeaderReadsAsZeros) {
    // The header is 68 bytes long. The frame count at offset 4 stays 0, so only the format at 12,
    // the width at 16 and the height at 20 say anything.
    std::string header(68, '\0');
    header.replace(0, 4, "VELK");
    PutU32(header, 12, FORMAT_DXT3);
    PutU32(header, 16, 300);
    PutU32(header, 20, 200);
    const ClipMovie empty = Load(dir.Write("empty.mvc", header));
    EXPECT_EQ(empty.FrameCount(), 0);
    EXPECT_EQ(empty.CanvasWidth(), 300);
    EXPECT_EQ(empty.CanvasHeight(), 200);
    EXPECT_EQ(empty.PixelFormat(), FORMAT_DXT3);

    // Sixteen bytes end right after the format, so the format survives while the width is missing
    // and reads as 0.
    const ClipMovie cut = Load(dir.Write("cut.mvc", header.substr(0, 16)));
    EXPECT_EQ(cut.FrameCount(), 0);
    EXPECT_EQ(cut.PixelFormat(), FORMAT_DXT3);
    EXPECT_EQ(cut.CanvasWidth(), 0);
}

TEST_F(ClipMovieTest, DamagedFilesKeepOnlyWholeEntriesWhoseImagesLieInTheFile) {
    std::vector<Image> frames;
    // Frame i has its square at (i, i), so the x0 of the first frame kept tells which entries were
    // dropped before it.
    for (int i = 0; i < 3; ++i) frames.push_back(FrameWithRect(8, 8, i, i, i + 2, i + 2, RED + static_cast<std::uint32_t>(i)));
    const std::string good = ReadAll(WriteClip(dir, "good.mvc", frames));
    // The step through unsigned char stops bytes from 0x80 up being extended with their sign,
    // which would spoil the combined offset.
    const auto byteAt = [&good](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(good[i])); };
    // Entries are 40 bytes each and begin at 68, so the third one is at 148; its first four bytes
    // give the place of its image in the file.
    const std::size_t lastImageStart = byteAt(148) | byteAt(149) << 8 | byteAt(150) << 16 | byteAt(151) << 24;

    struct Case {
        const char* name;
        std::string bytes;
        std::int32_t frames;
        std::int16_t firstX0;  // x0 of the first frame kept
    };
    std::string negative = good;
    // The count read as a signed number is -1, which must give no frames.
    PutU32(negative, 4, 0xFFFFFFFFu);
    std::string huge = good;
    PutU32(huge, 4, 0x7FFFFFFFu);
    std::string outside = good;
    // This is the start of the second frame's image; frames 0 and 2 remain, so the first one kept
    // still has x0 = 0.
    PutU32(outside, 68 + 40 + 0, 0xFFFFFFF0u);
    std::string oversized = good;
    // This is the image size of frame 0. That frame is dropped, and the first one kept has x0 = 1.
    PutU32(oversized, 68 + 8, 0xFFFFFFFFu);
    // The cut table has one whole entry and half of another, yet gives 0 frames: the file ends
    // before the image of the whole entry.
    const Case cases[] = {
        {"intact", good, 3, 0},
        {"negative count", negative, 0, 0},
        {"absurd count", huge, -1, 0},
        {"first image pointing outside", outside, 2, 0},
        {"first image larger than the file", oversized, 2, 1},
        {"table cut short", good.substr(0, 68 + 40 + 20), 0, 0},
        {"last image cut short", good.substr(0, lastImageStart + 10), 2, 0},
    };
    for (const Case& c : cases) {
        const ClipMovie movie = Load(dir.Write("damaged.mvc", c.bytes));
        // A count of -1 marks the case without a fixed result; it only has bounds, the upper one
        // being the number of 40-byte entries that fit after the header.
        if (c.frames >= 0) {
            EXPECT_EQ(movie.FrameCount(), c.frames) << c.name;
        } else {
            // The image bytes read as further entries; only the real ones must come first.
            EXPECT_GE(movie.FrameCount(), 3) << c.name;
            EXPECT_LE(movie.FrameCount(), static_cast<std::int32_t>((good.size() - 68) / 40)) << c.name;
        }
        if (movie.FrameCount() > 0) {
            EXPECT_EQ(movie.FrameAt(0)->rect1.x0, c.firstX0) << c.name;
        }
        // For a movie without frames this asks for index 0, so an empty table is covered as well.
        EXPECT_EQ(movie.FrameAt(movie.FrameCount()), nullptr) << c.name;
        EXPECT_EQ(movie.FrameAt(-1), nullptr) << c.name;
    }
}

TEST_F(ClipMovieTest, UploadsPlaceTheFirstImageAtTheCornerOrOnTheCanvas) {
    const auto path = WriteClip(dir, "rect.mvc", {FrameWithRect(64, 64, 10, 20, 50, 60, RED)});
    for (const bool preload : {true, false}) {
        ClipMovie movie = Load(path, preload);
        ASSERT_EQ(movie.FrameCount(), 1);
        const ClipFrame* frame = movie.FrameAt(0);
        // ClipRect lists x0, x1, y0, y1, not two corner points: 10 to 50 across and 20 to 60 down.
        EXPECT_EQ(frame->rect1, (ClipRect{10, 50, 20, 60}));

        const auto corner = device.CreateTexture(64, 64, 1, FORMAT_A8R8G8B8);
        // The image is 40 x 40 and goes to (0, 0), so 39 is its last column and row and 40 is
        // still clear.
        movie.UploadFrame(frame, corner.get());
        EXPECT_EQ(corner->Pixel(0, 0), RED);
        EXPECT_EQ(corner->Pixel(39, 39), RED);
        EXPECT_EQ(corner->Pixel(40, 39), 0u);
        EXPECT_EQ(corner->Pixel(39, 40), 0u);

        const auto canvas = device.CreateTexture(64, 64, 1, FORMAT_A8R8G8B8);
        // Here the image keeps its place: it begins at (10, 20) and its last pixel is (10 + 39, 20
        // + 39).
        movie.UploadFrameOnCanvas(frame, canvas.get());
        EXPECT_EQ(canvas->Pixel(10, 20), RED);
        EXPECT_EQ(canvas->Pixel(49, 59), RED);
        EXPECT_EQ(canvas->Pixel(9, 20), 0u);
        EXPECT_EQ(canvas->Pixel(10, 19), 0u);
        EXPECT_EQ(canvas->Pixel(50, 59), 0u);

        // A missing frame or texture must be accepted; the test only requires that the calls
        // return.
        movie.UploadFrame(nullptr, canvas.get());
        movie.UploadFrame(frame, nullptr);
    }
}

TEST_F(ClipMovieTest, SecondImagesFollowTheirSwitchRowAndBadSlotsMeanRowZero) {
    const Image first = FrameWithRect(16, 16, 0, 0, 8, 8, RED);
    Image second = first;
    second.At(3, 3) = GREEN;
    const auto path = WriteClip(dir, "second.mvc", {first}, {second});

    for (const std::int32_t slot : {0, 25, -1}) {
        ClipMovie movie = Load(path, true, slot);
        ASSERT_TRUE(movie.HasSecondImages());
        EXPECT_EQ(movie.SwitchSlot(), 0);
        const auto texture = device.CreateTexture(16, 16, 1, FORMAT_A8R8G8B8);
        // The previous round left this flag at 1, so it has to be reset before the first image can
        // be expected.
        SwitchTable[0].flag = 0;
        movie.UploadFrameOnCanvas(movie.FrameAt(0), texture.get());
        EXPECT_EQ(texture->Pixel(3, 3), RED);
        // The movie is not loaded again: the flag is looked up at each upload.
        SwitchTable[0].flag = 1;
        movie.UploadFrameOnCanvas(movie.FrameAt(0), texture.get());
        EXPECT_EQ(texture->Pixel(3, 3), GREEN);
        EXPECT_EQ(texture->Pixel(4, 3), RED);
    }
    // Row 0 still has its flag set from the loop while row 7 has not, so red shows that a valid
    // slot looks at its own row.
    ClipMovie onRow7 = Load(path, true, 7);
    const auto texture = device.CreateTexture(16, 16, 1, FORMAT_A8R8G8B8);
    onRow7.UploadFrame(onRow7.FrameAt(0), texture.get());
    EXPECT_EQ(texture->Pixel(3, 3), RED);
}

TEST_F(ClipMovieTest, ASecondImageIsDrawnEvenWhenTheFirstImageHasNoBytes) {
    const Image first = FrameWithRect(16, 16, 0, 0, 8, 8, RED);
    Image second = first;
    second.At(3, 3) = GREEN;
    std::string bytes = ReadAll(WriteClip(dir, "second.mvc", {first}, {second}));
    // Sets the size of the first image in entry 0 to zero and leaves the second image as it was.
    PutU32(bytes, CLIP_HEADER_SIZE + CLIP_ENTRY_SIZE1, 0);
    const auto path = dir.Write("nofirst.mvc", bytes);
    SwitchTable[0].flag = 1;
    for (const bool preload : {true, false}) {
        ClipMovie movie = Load(path, preload);
        ASSERT_EQ(movie.FrameCount(), 1) << preload;
        const auto texture = device.CreateTexture(16, 16, 1, FORMAT_A8R8G8B8);
        movie.UploadFrameOnCanvas(movie.FrameAt(0), texture.get());
        EXPECT_EQ(texture->Pixel(3, 3), GREEN) << preload;
        // The pixel is red in both source frames but stays clear, so the stored second image does
        // not paint it; it could only have come from the first.
        EXPECT_EQ(texture->Pixel(0, 0), 0u) << "the first image is left out, preload " << preload;
    }
}

TEST_F(ClipMovieTest, AStreamedClipWhoseFileShrinksFailsItsUploadQuietly) {
    const auto path = WriteClip(dir, "stream.mvc", {FrameWithRect(8, 8, 0, 0, 8, 8, RED), FrameWithRect(8, 8, 0, 0, 8, 8, GREEN)});
    ClipMovie movie = Load(path, false);
    ASSERT_EQ(movie.FrameCount(), 2);
    // 100 bytes hold the header and less than one entry, so the image is gone, while the movie
    // already has its frame table in memory.
    std::filesystem::resize_file(path, 100);
    const auto texture = device.CreateTexture(8, 8, 1, FORMAT_A8R8G8B8);
    movie.UploadFrame(movie.FrameAt(1), texture.get());
    EXPECT_EQ(texture->Pixel(0, 0), 0u);

    // A preloaded clip no longer needs its file.
    const auto kept = WriteClip(dir, "kept.mvc", {FrameWithRect(8, 8, 0, 0, 8, 8, GREEN)});
    ClipMovie preloaded = Load(kept, true);
    std::filesystem::remove(kept);
    // The failed upload left this texture clear, so green can only come from the images held in
    // memory.
    preloaded.UploadFrame(preloaded.FrameAt(0), texture.get());
    EXPECT_EQ(texture->Pixel(0, 0), GREEN);
}

}  // namespace
}  // namespace tamrix
