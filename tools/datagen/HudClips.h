// Pictures of the HUD clips: score and time digits, their separators and the two banners.
#pragma once

#include <QImage>
#include <QString>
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

enum class Banner { YOU_WIN, GAME_OVER };
constexpr Banner BANNERS[] = {Banner::YOU_WIN, Banner::GAME_OVER};
// "YouWin.mvc", "GameOver.mvc".
std::string BannerFileName(Banner banner);
// "YOU WIN!", "GAME OVER", in the language of the application's translators.
QString BannerText(Banner banner);
// The banner's 50 looping frames followed by a short ending, saying text. The lettering shrinks
// to leave room for its glow and plate, however long the text.
ClipPictures BannerClip(Banner banner, const QString& text);
// Both banners in the language of the application's translators (English without any).
std::vector<ClipPictures> BannerClips();

constexpr int BANNER_LOOP_FRAMES = 50;
constexpr int BANNER_END_FRAMES = 12;

}  // namespace tamrix::datagen
