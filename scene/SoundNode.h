// A scene node owning one sound segment made from a .wav file: started, stopped or toggled by
// its owner's commands, and optionally toggled by a held key.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "scene/SceneNode.h"

namespace tamrix {

class MusicManager;
class SoundSegment;

// What a SoundNode is built from; creators zero it and fill what they need.
struct SoundDescriptor {
    char name[255];          // not read by the node
    char fileName[255];      // the .wav file, zero-terminated
    std::uint8_t triggerKey; // DirectInput key code that toggles the sound; 0 for none
    std::int32_t keyRow;     // row of the InputStateTable in which the key is read
    std::uint8_t loop;       // nonzero: the sound repeats forever
};

// Shortest time between two starts or toggles by key, in milliseconds.
constexpr std::uint32_t SOUND_KEY_REPEAT_MS = 500;

class SoundNode : public SceneNode {
public:
    // Milliseconds on a clock that wraps at 2^32, like timeGetTime.
    using MillisecondClock = std::function<std::uint32_t()>;

    // Either may be null. Without a clock, a steady system clock is used.
    SoundNode(const SoundDescriptor* descriptor, MusicManager* audio, MillisecondClock clock = {});
    // Stops the sound and destroys the segment.
    ~SoundNode() override;

    std::int32_t GetKind() const override { return KIND_SOUNDNODE; }
    // COMMAND_START (unless already playing), COMMAND_STOP, COMMAND_TOGGLE; others do nothing.
    void Command(std::int32_t code, const void* param) override;
    // Toggles the sound while the trigger key is down, at most every SOUND_KEY_REPEAT_MS.
    void Update(float elapsedSeconds) override;

    // The owned segment, null when no sound could be made; owners set its volume or play it.
    SoundSegment* Segment() const { return segment.get(); }

private:
    void Start();

    MillisecondClock clock;
    std::uint8_t triggerKey = 0;
    std::int32_t keyRow = 0;
    std::unique_ptr<SoundSegment> segment;
    std::uint32_t lastStart = 0;
};

}  // namespace tamrix
