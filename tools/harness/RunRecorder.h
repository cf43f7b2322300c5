// Recording a run of the headless game as it is played, and playing a recording back so that
// the run repeats exactly on the same build.
#pragma once

#include "replay/InputRecording.h"
#include "replay/PlayerSession.h"
#include "tools/harness/GameHarness.h"

namespace tamrix {

class RunRecorder {
public:
    // Records every frame the harness runs from now on, starting from the level's time step now.
    explicit RunRecorder(GameHarness& game);
    ~RunRecorder();
    RunRecorder(const RunRecorder&) = delete;
    RunRecorder& operator=(const RunRecorder&) = delete;

    // The frames recorded so far, with the outcome the level has reached now.
    InputRecording Finish() const;

private:
    GameHarness& game;
    InputRecording recording;
};

// Plays a recording on a harness: sets the level's previous time step to the recording's (it is
// shared by the whole process and would otherwise carry over from earlier runs), feeds every
// frame and returns the outcome reached. The harness should be fresh for the run to repeat.
RecordedOutcome ReplayRecording(GameHarness& game, const InputRecording& recording, bool render = true);

}  // namespace tamrix
