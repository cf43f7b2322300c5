// Recording runs through the harness's frame listener and replaying them frame by frame.
#include "tools/harness/RunRecorder.h"

namespace tamrix {

// Collects the elapsed time and keys of each frame the harness reports, along with the time step
// in force at the start, so that ReplayRecording can feed the same sequence back.
RunRecorder::RunRecorder(GameHarness& harness) : game(harness) {
    recording.initialStep = previousStep;
    game.SetFrameListener([this](float elapsedSeconds, const KeyRow& keys) {
        recording.frames.push_back({elapsedSeconds, keys});
    });
}

// The listener holds a pointer to this recorder, so it has to go first.
RunRecorder::~RunRecorder() { game.SetFrameListener({}); }

InputRecording RunRecorder::Finish() const {
    InputRecording finished = recording;
    finished.outcome = CurrentOutcome(game.Level());
    return finished;
}

RecordedOutcome ReplayRecording(GameHarness& game, const InputRecording& recording, bool render) {
    previousStep = recording.initialStep;
    for (const RecordedFrame& frame : recording.frames) game.Frame(frame.elapsedSeconds, frame.keys, render);
    return CurrentOutcome(game.Level());
}

}  // namespace tamrix
