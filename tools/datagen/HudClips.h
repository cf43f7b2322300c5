// Pictures of the HUD clips: score and time digits, their separators and the two banners.
#pragma once

#include <QImage>
#include <string>
#include <vector>

namespace tamrix::datagen {

// The frames of one clip, each a whole canvas with transparency.
struct ClipPictures {
    std::string name;  // file name without folder, e.g. "Score7.mvc"
    int width = 0;
    int height = 0;
    std::vector<QImage> frames;
};

// Score0..9, ScoreSL, Time0..9, TimeSL: one frame each.
std::vector<ClipPictures> DigitClips();
// YouWin and GameOver: 50 looping frames followed by a short ending.
std::vector<ClipPictures> BannerClips();

constexpr int BANNER_LOOP_FRAMES = 50;
constexpr int BANNER_END_FRAMES = 12;

}  // namespace tamrix::datagen
