// Records the scripted player's run on the generated level at 60 frames per second:
//   winningrun BUILD_FOLDER OUTPUT
// BUILD_FOLDER holds the Data folder and Route.txt that datagen writes; OUTPUT is the recording.
#include <cstdio>
#include <filesystem>

#include "tools/harness/GameHarness.h"
#include "replay/InputRecording.h"
#include "tools/harness/RoutePlayer.h"
#include "tools/harness/RunRecorder.h"

int main(int argc, char** argv) {
    using namespace tamrix;
    if (argc != 3) {
        std::fprintf(stderr, "usage: winningrun BUILD_FOLDER OUTPUT\n");
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
    const std::filesystem::path output = std::filesystem::absolute(argv[2]);
    std::vector<RouteWaypoint> route = ReadRouteFile(folder / "Route.txt");
    if (route.empty()) {
        std::fprintf(stderr, "winningrun: no route in %s\n", (folder / "Route.txt").c_str());
        return 1;
    }
    InputRecording recording;
    {
        GameHarness game(folder, LevelAudio::SILENT);
        RunRecorder recorder(game);
        RoutePlayer(std::move(route)).Play(game, 1.0f / 60.0f);
        recording = recorder.Finish();
    }
    const RecordedOutcome& outcome = *recording.outcome;
    std::printf("%zu frames: %d jewels, %.3f s left, ball at (%.3f, %.3f, %.3f)\n", recording.frames.size(),
                outcome.jewelCount, outcome.timeLeft, outcome.ballPosition.x, outcome.ballPosition.y,
                outcome.ballPosition.z);
    if (!WriteInputRecording(output, recording)) {
        std::fprintf(stderr, "winningrun: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
