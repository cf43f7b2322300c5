// Clip file encoding: rectangles from pixel differences, PNG images, header and frame table.
#include "tools/clipwriter/ClipWriter.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>

#include "overlay/ClipFile.h"

namespace tamrix {

namespace {

// Turns a list of frames, with optional second images, into the bytes of a clip file and writes
// bytes to disk. EncodeClip checks all its input first, then lays out a header and a zeroed frame
// table, and finally appends PNG images while filling in the table. The rectangles come from
// scanning the canvas for pixels that matter, and Crop cuts the images to them. Failures travel
// back as an empty byte list, with a message where the result has room for one.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;  // exclusive
    int bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
    // The first pixel replaces the empty box instead of growing it, as growing would pull in the
    // origin. Adding (7, 3) gives 7, 3, 8, 4 as left, top, right, bottom; adding (5, 9) then gives
    // 5, 3, 8, 10.
    void Add(int x, int y) {
        if (Empty()) {
            *this = {x, y, x + 1, y + 1};
            return;
        }
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    }
    void Add(const Box& other) {
        if (other.Empty()) return;
        // Two opposite corners are enough to cover the other box. Right and bottom are exclusive,
        // so its last pixel lies one less each way.
        Add(other.left, other.top);
        Add(other.right - 1, other.bottom - 1);
    }
};

// Pixel of an image placed at the canvas's top-left; 0 outside it.
std::uint32_t PixelAt(const Image& image, int x, int y) { return x < image.width && y < image.height ? image.At(x, y) : 0; }

// Visits the whole canvas and returns an empty box when take accepts no pixel, a case callers must
// handle before cropping.
template <typename Predicate>
Box BoundingBox(int width, int height, Predicate take) {
    Box box;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (take(x, y)) box.Add(x, y);
        }
    }
    return box;
}

Image Crop(const Image& image, const Box& box) {
    Image out(box.right - box.left, box.bottom - box.top);
    for (int y = 0; y < out.height; ++y) {
        // Reading through PixelAt lets the box reach past the image's own edge, as happens when a
        // second image is larger than its frame; those pixels become 0.
        for (int x = 0; x < out.width; ++x) out.At(x, y) = PixelAt(image, box.left + x, box.top + y);
    }
    return out;
}

// Least significant byte first: 0x01020304 is stored as 04 03 02 01. The four bytes must already
// exist, as nothing here grows the vector.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Stores the low byte first, like PutU32. Sixteen signed bits are enough because canvas sides end
// at CLIP_MAX_CANVAS_SIDE, 2048.
void PutI16(std::vector<std::uint8_t>& bytes, std::size_t at, int value) {
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    bytes[at] = static_cast<std::uint8_t>(v);
    bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// The stored order is left, right, top, bottom, which differs from the order of Box's fields.
void PutRect(std::vector<std::uint8_t>& bytes, std::size_t at, const Box& box) {
    PutI16(bytes, at, box.left);
    PutI16(bytes, at + 2, box.right);
    PutI16(bytes, at + 4, box.top);
    PutI16(bytes, at + 6, box.bottom);
}

ClipWriterResult Failure(std::string message) { return {{}, std::move(message)}; }

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
    if (image.Empty()) return {};
    QImage qimage(image.width, image.height, QImage::Format_ARGB32);
    for (int y = 0; y < image.height; ++y) {
        // Both sides hold 32-bit ARGB words, so a row can be copied whole. Row y starts y * width
        // pixels into the image, and the cast comes first so that the product is computed in
        // size_t.
        std::memcpy(qimage.scanLine(y), image.pixels.data() + static_cast<std::size_t>(y) * image.width,
                    static_cast<std::size_t>(image.width) * 4);
    }
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!qimage.save(&buffer, "PNG")) return {};
    return {encoded.begin(), encoded.end()};
}

ClipWriterResult EncodeClip(const std::vector<Image>& frames, const std::vector<Image>& seconds,
                            const ClipWriterOptions& options) {
    // Has to come before the canvas size is worked out, which reads frames.front().
    if (frames.empty()) return Failure("no frames");
    if (!seconds.empty() && seconds.size() != frames.size()) {
        return Failure("there are " + std::to_string(frames.size()) + " frames but " + std::to_string(seconds.size()) +
                       " second images");
    }
    if (options.format != FORMAT_A8R8G8B8 && options.format != FORMAT_DXT3) return Failure("unsupported format");
    const int width = options.canvasWidth > 0 ? options.canvasWidth : frames.front().width;
    const int height = options.canvasHeight > 0 ? options.canvasHeight : frames.front().height;
    if (width <= 0 || height <= 0 || width > CLIP_MAX_CANVAS_SIDE || height > CLIP_MAX_CANVAS_SIDE) {
        return Failure("canvas " + std::to_string(width) + "x" + std::to_string(height) + " is not between 1x1 and " +
                       std::to_string(CLIP_MAX_CANVAS_SIDE) + "x" + std::to_string(CLIP_MAX_CANVAS_SIDE));
    }
    // Smaller images are accepted; the canvas around them counts as transparent.
    const auto fits = [&](const Image& image) { return image.width <= width && image.height <= height; };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (!fits(frames[i]) || (!seconds.empty() && !fits(seconds[i]))) {
            return Failure("frame " + std::to_string(i) + " is larger than the canvas " + std::to_string(width) + "x" +
                           std::to_string(height));
        }
    }

    const bool withSecond = !seconds.empty();
    const std::size_t tableEnd = CLIP_HEADER_SIZE + frames.size() * CLIP_ENTRY_SIZE;
    // Offsets and sizes are known only once the images are encoded, so the table is reserved as
    // zeros here and filled in later. The first image therefore starts at tableEnd.
    std::vector<std::uint8_t> file(tableEnd, 0);
    std::memcpy(file.data(), CLIP_MAGIC, sizeof CLIP_MAGIC);
    PutU32(file, CLIP_HEADER_FRAME_COUNT, static_cast<std::uint32_t>(frames.size()));
    file[CLIP_HEADER_SECOND_FLAG] = withSecond ? 1 : 0;
    PutU32(file, CLIP_HEADER_FORMAT, options.format);
    PutU32(file, CLIP_HEADER_CANVAS_WIDTH, static_cast<std::uint32_t>(width));
    PutU32(file, CLIP_HEADER_CANVAS_HEIGHT, static_cast<std::uint32_t>(height));

    // Appends an image and records where it went; entryField is the position of the entry's offset
    // field. The size field is found by the distance between the first image's two fields, so the
    // second image's fields must lie the same distance apart.
    const auto append = [&file](const Image& image, std::size_t entryField) {
        const std::vector<std::uint8_t> png = EncodePng(image);
        // Offsets and sizes are 32-bit fields, so the file may not grow beyond what they can hold.
        if (png.empty() || file.size() + png.size() > UINT32_MAX) return false;
        // The offset must be taken before the insert, while the file's end is still the image's
        // start.
        PutU32(file, entryField, static_cast<std::uint32_t>(file.size()));
        PutU32(file, entryField + (CLIP_ENTRY_SIZE1 - CLIP_ENTRY_OFFSET1), static_cast<std::uint32_t>(png.size()));
        file.insert(file.end(), png.begin(), png.end());
        return true;
    };

    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Image& frame = frames[i];
        const std::size_t entry = CLIP_HEADER_SIZE + i * CLIP_ENTRY_SIZE;
        // The test is on the whole word, so a pixel with zero alpha but some colour still counts
        // as content.
        Box first = BoundingBox(width, height, [&](int x, int y) { return PixelAt(frame, x, y) != 0; });
        Box changed;
        if (withSecond) {
            changed = BoundingBox(width, height,
                                  [&](int x, int y) { return PixelAt(seconds[i], x, y) != PixelAt(frame, x, y); });
            // Growing the first rectangle keeps the second inside it, even where the second image
            // draws on pixels that are empty in the frame.
            first.Add(changed);
        }
        // A frame with nothing to show still needs an image: one transparent pixel.
        if (first.Empty()) first = {0, 0, 1, 1};
        if (!append(Crop(frame, first), entry + CLIP_ENTRY_OFFSET1)) return Failure("frame images too large");
        PutRect(file, entry + CLIP_ENTRY_RECT1, first);
        if (!withSecond) continue;
        // Without a difference the second image repeats one pixel of the first.
        if (changed.Empty()) changed = {first.left, first.top, first.left + 1, first.top + 1};
        if (!append(Crop(seconds[i], changed), entry + CLIP_ENTRY_OFFSET2)) return Failure("frame images too large");
        // The second rectangle is relative to the first one's corner, not to the canvas. If the
        // first starts at x = 10 and the change spans 14 to 18, then 4 and 8 are stored. The
        // values cannot be negative, since the first rectangle contains the second.
        PutRect(file, entry + CLIP_ENTRY_RECT2,
                {changed.left - first.left, changed.top - first.top, changed.right - first.left,
                 changed.bottom - first.top});
    }
    return {std::move(file), {}};
}

bool WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Buffered data may reach the disk only on closing, so the stream is closed before the final
    // check, which then catches late write errors too.
    if (out) out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace tamrix
