// Clip file loading and frame decoding.
#include "overlay/ClipMovie.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "overlay/ClipFile.h"
#include "overlay/SwitchTable.h"
#include "platform/fs/DataFile.h"
#include "platform/fs/FileSystem.h"
#include "platform/render/TextureLoading.h"

namespace tamrix {

namespace {

// Reads a clip file's header and frame table into frames checked against the file size, then
// passes a frame's image bytes to the texture loader on request. The constructor checks the file
// and calls Load, which either keeps the whole file in fileBytes or leaves the DataFile open. Both
// upload calls end in Upload, which gets its bytes from ImageBytes and so works the same way in
// either mode. A second image is written over the first while the shared SwitchTable flag is
// nonzero; the flag is read anew at every upload.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::int32_t ReadI32(const std::uint8_t* p) { return static_cast<std::int32_t>(ReadU32(p)); }

// The two bytes are joined as unsigned and then cast, so FF FF gives -1 and rectangle edges may be
// negative.
std::int16_t ReadI16(const std::uint8_t* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
}

ClipRect ReadRect(const std::uint8_t* p) { return {ReadI16(p), ReadI16(p + 2), ReadI16(p + 4), ReadI16(p + 6)}; }

// The sum is made in 64 bits. In 32 bits, offset 0xFFFFFFF0 with size 0x20 would wrap to 0x10 and
// pass for a file of 16 bytes.
bool InFile(std::uint32_t offset, std::uint32_t size, std::uint64_t fileSize) {
    return static_cast<std::uint64_t>(offset) + size <= fileSize;
}

bool ReadAt(const DataFile& file, std::uint32_t offset, std::span<std::uint8_t> into) {
    return file.ReadAt(offset, into) == into.size();
}

// Sizes the buffer, or leaves it empty and returns false when memory runs out.
bool ResizeOrEmpty(std::vector<std::uint8_t>& buffer, std::uint64_t size) {
    try {
        buffer.resize(static_cast<std::size_t>(size));
        return true;
    } catch (const std::bad_alloc&) {
        // A resize that throws leaves the vector as it was, so the old bytes are dropped here
        // rather than kept at the wrong length.
        buffer = {};
        return false;
    }
}

}  // namespace

ClipMovie::ClipMovie(const ClipMovieParams* params) {
    if (params == nullptr || !FileExists(params->fileName) || !IsClipFile(params->fileName)) return;
    Load(*params);
}

ClipMovie::~ClipMovie() = default;

void ClipMovie::Load(const ClipMovieParams& params) {
    // SwitchFlag indexes the table with this value unchecked, so it must be in range before it is
    // stored.
    switchSlot = params.switchSlot >= 0 && params.switchSlot < SWITCH_TABLE_ROWS ? params.switchSlot : 0;
    preload = params.preload;
    fileName = params.fileName;

    file = DataFile::Open(fileName);
    if (file == nullptr) return;
    const std::uint64_t fileSize = file->Size();

    // Zeroed first, so header fields beyond the end of a truncated file read as 0 and not as stack
    // contents.
    std::uint8_t header[CLIP_HEADER_SIZE] = {};
    const std::size_t headerRead = file->ReadAt(0, header);

    declaredFrameCount = ReadI32(header + CLIP_HEADER_FRAME_COUNT);
    secondImages = header[CLIP_HEADER_SECOND_FLAG] != 0;
    pixelFormat = static_cast<Format>(ReadU32(header + CLIP_HEADER_FORMAT));
    canvasWidth = ReadI32(header + CLIP_HEADER_CANVAS_WIDTH);
    canvasHeight = ReadI32(header + CLIP_HEADER_CANVAS_HEIGHT);

    // Only entries the file really holds are read, so a huge or negative count costs nothing.
    std::uint64_t entries = declaredFrameCount > 0 ? static_cast<std::uint64_t>(declaredFrameCount) : 0;
    if (headerRead < CLIP_HEADER_SIZE) entries = 0;
    // The inner min keeps the unsigned subtraction from wrapping for a file shorter than the
    // header. The division drops a cut-off last entry: room for two and a half entries gives 2.
    entries = std::min<std::uint64_t>(entries, (fileSize - std::min<std::uint64_t>(fileSize, CLIP_HEADER_SIZE)) /
                                                   CLIP_ENTRY_SIZE);
    std::vector<std::uint8_t> table;
    if (!ResizeOrEmpty(table, entries * CLIP_ENTRY_SIZE)) entries = 0;
    // Counted again from the bytes that arrived, so a short read, or a table left empty for lack
    // of memory, yields whole entries only.
    entries = file->ReadAt(CLIP_HEADER_SIZE, table) / CLIP_ENTRY_SIZE;

    if (preload) {
        // A file too large for memory stays unread: its frames keep no data and draw nothing.
        if (!ResizeOrEmpty(fileBytes, fileSize) || !ReadAt(*file, 0, fileBytes)) fileBytes = {};
        // Closed even if the read failed: ImageBytes tests preload first and does not fall back to
        // the file.
        file.reset();
    }
    // The spans point into fileBytes, so that vector must not be resized or replaced while frames
    // refer to it. subspan does not check its range; it relies on the InFile tests in the loop
    // having passed.
    const auto preloaded = [this](std::uint32_t offset, std::uint32_t size) {
        return fileBytes.empty() ? std::span<const std::uint8_t>() : std::span<const std::uint8_t>(fileBytes).subspan(offset, size);
    };

    for (std::size_t i = 0; i < entries; ++i) {
        const std::uint8_t* entry = table.data() + i * CLIP_ENTRY_SIZE;
        ClipFrame frame;
        frame.offset1 = ReadU32(entry + CLIP_ENTRY_OFFSET1);
        frame.size1 = ReadU32(entry + CLIP_ENTRY_SIZE1);
        frame.rect1 = ReadRect(entry + CLIP_ENTRY_RECT1);
        frame.rect2 = ReadRect(entry + CLIP_ENTRY_RECT2);
        // A dropped entry leaves no gap: if entry 1 of three fails, entry 2 becomes frame 1.
        if (!InFile(frame.offset1, frame.size1, fileSize)) continue;
        if (secondImages) {
            frame.offset2 = ReadU32(entry + CLIP_ENTRY_OFFSET2);
            frame.size2 = ReadU32(entry + CLIP_ENTRY_SIZE2);
            if (!InFile(frame.offset2, frame.size2, fileSize)) continue;
        }
        if (preload) {
            frame.data1 = preloaded(frame.offset1, frame.size1);
            if (secondImages) frame.data2 = preloaded(frame.offset2, frame.size2);
        }
        frames.push_back(frame);
    }
}

std::uint8_t ClipMovie::SwitchFlag() const { return SwitchTable[static_cast<std::size_t>(switchSlot)].flag; }

// The pointer leads into frames, which is filled only during construction, so it holds for the
// movie's lifetime.
const ClipFrame* ClipMovie::FrameAt(std::int32_t index) const {
    if (index < 0 || index >= FrameCount()) return nullptr;
    return &frames[static_cast<std::size_t>(index)];
}

void ClipMovie::UploadFrame(const ClipFrame* frame, Texture* texture) {
    if (frame == nullptr || texture == nullptr) return;
    Upload(*frame, *texture, 0, 0);
}

void ClipMovie::UploadFrameOnCanvas(const ClipFrame* frame, Texture* texture) {
    if (frame == nullptr || texture == nullptr) return;
    Upload(*frame, *texture, frame->rect1.x0, frame->rect1.y0);
}

// When streaming, the result points into scratch and ends with its next resize. When preloaded,
// offset, size and scratch are not used.
std::span<const std::uint8_t> ClipMovie::ImageBytes(std::span<const std::uint8_t> preloaded, std::uint32_t offset,
                                                    std::uint32_t size, std::vector<std::uint8_t>& scratch) {
    if (preload) return preloaded;
    if (file == nullptr) return {};
    // The file may have changed since loading: a short read fails the upload.
    if (!ResizeOrEmpty(scratch, size) || !ReadAt(*file, offset, scratch)) return {};
    return scratch;
}

void ClipMovie::Upload(const ClipFrame& frame, Texture& texture, std::int32_t originX, std::int32_t originY) {
    const bool second = secondImages && SwitchFlag() != 0;
    std::vector<std::uint8_t> scratch;
    // The two images are independent: one whose bytes cannot be had leaves only its own area.
    const std::span<const std::uint8_t> first = ImageBytes(frame.data1, frame.offset1, frame.size1, scratch);
    const std::int32_t w = frame.rect1.x1 - frame.rect1.x0;
    const std::int32_t h = frame.rect1.y1 - frame.rect1.y0;
    if (!first.empty() && w > 0 && h > 0) {
        const Rect source{0, 0, w, h};
        // Same size as the source, so nothing is scaled: a 64 by 32 image at origin (10, 20)
        // covers (10, 20) to (74, 52).
        const Rect destination{originX, originY, originX + w, originY + h};
        LoadTextureRectFromMemory(texture, &destination, first, &source);
    }

    if (!second) return;
    const ClipRect& r = frame.rect2;
    const std::int32_t w2 = r.x1 - r.x0;
    const std::int32_t h2 = r.y1 - r.y0;
    // This call may overwrite scratch, where the first image's bytes can lie, so the first upload
    // has to be finished by now.
    const std::span<const std::uint8_t> overlay = ImageBytes(frame.data2, frame.offset2, frame.size2, scratch);
    if (overlay.empty() || w2 <= 0 || h2 <= 0) return;
    const Rect source{0, 0, w2, h2};
    const Rect destination{originX + r.x0, originY + r.y0, originX + r.x1, originY + r.y1};
    LoadTextureRectFromMemory(texture, &destination, overlay, &source);
}

}  // namespace tamrix
