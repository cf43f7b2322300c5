// Plays a clip file into a texture its owner keeps: the movie, the play position and the frame
// it shows, and the decision when that frame must be uploaded again.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "overlay/ClipMovie.h"

namespace tamrix {

// lastShownFrame before any frame was uploaded.
constexpr std::int32_t CLIP_NO_FRAME = 9999999;

class ClipPlayer {
public:
    // A frame whose upload is due; frame is null when the index lies outside the movie.
    struct Due {
        const ClipFrame* frame;
        bool switchChanged;  // the movie's switch flag differs from the one of the last upload
    };

    ClipPlayer() = default;
    ~ClipPlayer();
    ClipPlayer(const ClipPlayer&) = delete;
    ClipPlayer& operator=(const ClipPlayer&) = delete;

    // Replaces the movie by the clip in path and starts from nothing shown. False, with no
    // movie, when the file is not a clip file.
    bool Open(std::string_view path, std::int32_t switchSlot, bool preload);

    ClipMovie* Movie() const { return movie; }
    // 0 without a movie.
    std::int32_t FrameCount() const { return movie != nullptr ? movie->FrameCount() : 0; }
    // The canvas sides rounded up to powers of two; 2 without a movie.
    std::int32_t TextureWidth() const;
    std::int32_t TextureHeight() const;

    // Back to frame 0; the next frame is uploaded whatever was shown before.
    void Rewind();
    // Plays round over all frames: moves on by step; past the end back to 0, below 0 to the last.
    void PlayRound(float step);
    // frameIndex from playPosition: its whole part, kept within 0 to the last frame.
    void PickFrame();
    // When frameIndex or, for a movie with second images, its switch flag changed since the last
    // upload: records them as shown and gives the frame to upload. Nothing without a movie.
    std::optional<Due> TakeDueFrame();

    float playPosition = 0.0f;
    std::int32_t frameIndex = 0;
    std::int32_t lastShownFrame = CLIP_NO_FRAME;
    std::uint8_t lastSwitchFlag = 0;

private:
    void Close();

    ClipMovie* movie = nullptr;
};

}  // namespace tamrix
