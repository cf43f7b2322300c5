// Sound nodes: a segment loaded at construction, commands and the held-key toggle.
#include "scene/SoundNode.h"

#include <chrono>
#include <cstring>
#include <string_view>

#include "platform/audio/MusicManager.h"
#include "platform/audio/SoundSegment.h"
#include "platform/fs/FileSystem.h"
#include "scene/InputStateTable.h"

namespace tamrix {
namespace {

// The cast keeps the low 32 bits, so the value wraps after about 49.7 days; Update allows for
// that.
std::uint32_t SteadyMilliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

}  // namespace

SoundNode::SoundNode(const SoundDescriptor* descriptor, MusicManager* audio, MillisecondClock millisecondClock)
    : clock(millisecondClock ? std::move(millisecondClock) : MillisecondClock(SteadyMilliseconds)),
      lastStart(clock()) {
    if (!descriptor) return;
    // The name stops at its terminator or at the end of the field, whichever comes first.
    const std::string_view fileName(descriptor->fileName, strnlen(descriptor->fileName, sizeof descriptor->fileName));
    // Leaves segment null and triggerKey 0, so Command and Update do nothing.
    if (!FileExists(fileName)) return;
    triggerKey = descriptor->triggerKey;
    keyRow = descriptor->keyRow >= 0 && descriptor->keyRow < InputStateTable::ROWS ? descriptor->keyRow : 0;
    if (audio) segment = audio->LoadSegment(fileName, true);
    if (descriptor->loop != 0 && segment) segment->SetRepeatForever();
    // Taken again after loading, so the first key toggle waits the full 500 ms however long the
    // load took.
    lastStart = clock();
}

SoundNode::~SoundNode() {
    if (segment) segment->Stop();
}

// Needs a segment; Command checks that first. Setting lastStart keeps a held trigger key from
// stopping the sound at once.
void SoundNode::Start() {
    segment->Play();
    lastStart = clock();
}

void SoundNode::Command(std::int32_t code, const void* /*param*/) {
    if (!segment) return;
    switch (code) {
        case COMMAND_START:
            if (!segment->IsPlaying()) Start();
            break;
        case COMMAND_STOP:
            segment->Stop();
            break;
        case COMMAND_TOGGLE:
            if (segment->IsPlaying()) {
                segment->Stop();
            } else {
                Start();
            }
            break;
        default:
            break;
    }
}

void SoundNode::Update(float /*elapsedSeconds*/) {
    if (!segment || triggerKey == 0) return;
    if (!InputStateTable::Instance().IsDown(keyRow, triggerKey)) return;
    const std::uint32_t now = clock();
    // Unsigned subtraction stays right across the wrap: with lastStart 4294967196 and now 400 the
    // difference is 500, so the toggle goes ahead.
    if (now - lastStart < SOUND_KEY_REPEAT_MS) return;
    // Set for stops as well as starts, so a key held down alternates between the two at most every
    // 500 ms.
    lastStart = now;
    if (segment->IsPlaying()) {
        segment->Stop();
    } else {
        segment->Play();
    }
}

}  // namespace tamrix
