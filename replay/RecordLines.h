// The records' lines as the HUD shows them, in the player's language: the best time under the
// clock, the line under the win or game-over banner, a run's split against the best, and the tag
// and banner line of a replay shown.
#pragma once

#include <optional>
#include <string>

#include "replay/PlayerRecords.h"

namespace tamrix {

// "m:ss.s", tenths rounded down; the tenths follow the language's decimal separator ("3:20,5").
std::string FormatRaceTime(float seconds);
// Under the win or game-over banner: "NEW BEST 3:12.4", "BEST 3:05.2", "NEW BEST 87 JEWELS",
// "BEST 120 JEWELS"; empty when there is nothing to say. With the difference of a win to the best
// it raced, that follows the time: "NEW BEST 3:12.4  -1.4".
std::string BannerLine(const PlayerRecords& records, const GameResult& result, const RecordNews& news,
                       std::optional<float> difference = std::nullopt);
// A run's time against the best's, in tenths rounded to the nearest: "-1.4" ahead, "+0.8"
// behind, "0.0" level.
std::string FormatSplit(float difference);
// Under the clock once a win exists: "BEST 3:05.2"; else empty.
std::string ClockLine(const PlayerRecords& records);
// A line about records of games at gameSpeed percent of real time, labelled when the speed is
// below full: "BEST 3:05.2 (80 %)". An empty line stays empty.
std::string WithSpeedLabel(std::string line, int gameSpeed);
// Under the clock while the ghost races the shipped demo, which won in seconds: "DEMO 3:05.2".
std::string DemoLine(float seconds);
// The tag while a saved game is shown at speed times real time, a game played at gameSpeed
// percent: "REPLAY", "REPLAY 2x", "REPLAY 2x (80 %)".
std::string ReplayTag(int speed, int gameSpeed);
// Under the banners once a shown replay has played all its frames and ended elsewhere than it
// was saved.
std::string ReplayMismatchLine();

}  // namespace tamrix
