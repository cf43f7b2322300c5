// The records' lines from whole translated patterns; numbers are put in, never pieces of text.
#include "replay/RecordLines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/GameLevel.h"
#include "platform/text/GameText.h"

namespace tamrix {

std::string FormatRaceTime(float seconds) {
    const auto tenths = static_cast<long>(std::floor(std::max(seconds, 0.0f) * 10.0f));
    char text[48];
    std::snprintf(text, sizeof text, "%ld:%02ld%s%ld", tenths / 600, tenths / 10 % 60, DecimalSeparator().c_str(),
                  tenths % 10);
    return text;
}

std::string FormatSplit(float difference) {
    const long tenths = std::lround(difference * 10.0f);
    char text[48];
    std::snprintf(text, sizeof text, "%s%ld%s%ld", tenths > 0 ? "+" : tenths < 0 ? "-" : "", std::labs(tenths) / 10,
                  DecimalSeparator().c_str(), std::labs(tenths) % 10);
    return text;
}

std::string BannerLine(const PlayerRecords& records, const GameResult& result, const RecordNews& news,
                       std::optional<float> difference) {
    const std::string against = difference ? "  " + FormatSplit(*difference) : std::string();
    if (news.newBestWin) {
        //: Under the YOU WIN! banner, about 30 characters at most: %1 is the new fastest win ("3:12.4").
        return FormatText(GameText("Hud", "NEW BEST %1"), {FormatRaceTime(records.bestWin->seconds)}) + against;
    }
    if (records.bestWin) {
        //: Under the banners and the clock, about 20 characters at most: %1 is the fastest win ("3:05.2").
        return FormatText(GameText("Hud", "BEST %1"), {FormatRaceTime(records.bestWin->seconds)}) + against;
    }
    if (news.newMostJewels) {
        //: Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.
        return FormatText(GameText("Hud", "NEW BEST %1 JEWELS"), {std::to_string(result.jewels)});
    }
    if (records.mostJewels > 0) {
        //: Under the GAME OVER banner, about 30 characters at most: %1 is the most jewels taken in a lost game.
        return FormatText(GameText("Hud", "BEST %1 JEWELS"), {std::to_string(records.mostJewels)});
    }
    return {};
}

std::string ClockLine(const PlayerRecords& records) {
    return records.bestWin ? FormatText(GameText("Hud", "BEST %1"), {FormatRaceTime(records.bestWin->seconds)})
                           : std::string();
}

std::string WithSpeedLabel(std::string line, int gameSpeed) {
    if (line.empty() || gameSpeed == FULL_GAME_SPEED) return line;
    //: A HUD line of records of games played slower: %1 is the line ("BEST 3:05.2"), %2 the game speed
    //: in percent (80).
    return FormatText(GameText("Hud", "%1 (%2 %)"), {line, std::to_string(gameSpeed)});
}

std::string DemoLine(float seconds) {
    //: Under the clock while the ghost races the shipped demo, about 14 characters at most: %1 is
    //: the demo's time ("3:05.2").
    return FormatText(GameText("Hud", "DEMO %1"), {FormatRaceTime(seconds)});
}

std::string ReplayTag(int speed, int gameSpeed) {
    if (speed == 1) {
        //: The tag at the top of the HUD while a saved game is shown again, about 12 characters at most.
        return WithSpeedLabel(GameText("Hud", "REPLAY"), gameSpeed);
    }
    //: The tag at the top of the HUD while a saved game is shown fast: %1 is how many times as fast (2).
    return WithSpeedLabel(FormatText(GameText("Hud", "REPLAY %1x"), {std::to_string(speed)}), gameSpeed);
}

std::string ReplayMismatchLine() {
    //: Under the banners when a saved game shown again ends elsewhere than it did (the game changed
    //: since); about 36 characters at most.
    return GameText("Hud", "REPLAY NO LONGER MATCHES THE GAME");
}

}  // namespace tamrix
