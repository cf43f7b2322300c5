// Small clip files and frames made in the test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "overlay/ClipDescriptor.h"
#include "platform/image/Image.h"
#include "tests/support/TempDir.h"
#include "tools/clipwriter/ClipWriter.h"

namespace tamrix::test {

// A transparent canvas with the rectangle [x0, x1) x [y0, y1) filled with color.
Image FrameWithRect(int width, int height, int x0, int y0, int x1, int y1, std::uint32_t color);

// Writes a clip of the frames (and second images) into the directory; returns its path.
std::filesystem::path WriteClip(const TempDir& dir, const std::string& name, const std::vector<Image>& frames,
                                const std::vector<Image>& seconds = {}, const ClipWriterOptions& options = {});

// count frames of a w x h canvas, frame i a 4 x 4 square of colour 0xFF000000 + i at (i % (w - 4), 0).
std::vector<Image> NumberedFrames(int count, int width, int height);

// A clip of the file at 25 frames per second, unscaled, every opacity and corner alpha 255 and
// every corner white, its text in a 300 x 40 rectangle below the centre.
ClipDescriptor VisibleClip(const std::filesystem::path& file);

}  // namespace tamrix::test
