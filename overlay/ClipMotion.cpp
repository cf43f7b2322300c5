// The state machine overlay clips and model nodes share: fades, text refresh, pulse, zoom,
// orbit and spin, looped playback and the toggle key.
#include "overlay/ClipMotion.h"

#include <cstring>

#include "platform/render/TextureLoading.h"
#include "scene/InputStateTable.h"
#include "scene/SceneNode.h"

namespace tamrix {
namespace {

constexpr float TWO_PI = 6.2831855f;
// A full fade of the owner takes a quarter of a second, one of the text a third.
constexpr float FADE_SPEED = 4.0f;       // alpha per second of a fade in or out
constexpr float TEXT_FADE_SPEED = 3.0f;  // text level per second

// Moves value up (rising) or down by amount; once past limit it stays there and running ends.
void Ramp(float& value, float amount, bool rising, float limit, bool& running) {
    // The test below is strict, so a value landing exactly on the limit keeps running set until
    // the next step passes it and is clamped.
    value += rising ? amount : -amount;
    if (rising ? value > limit : value < limit) {
        value = limit;
        running = false;
    }
}

// Rises by riseStep up to top, then falls by fallStep down to 0, and again.
void Swing(float& value, bool& falling, float riseStep, float fallStep, float top) {
    if (falling) {
        value -= fallStep;
        if (value < 0.0f) {
            value = 0.0f;
            falling = false;
        }
    } else {
        value += riseStep;
        if (value > top) {
            value = top;
            falling = true;
        }
    }
}

// Which angles rise with direction flag 0; a nonzero flag turns them the other way.
constexpr std::array<bool, 3> ORBIT_RISES{true, false, false};
constexpr std::array<bool, 3> SPIN_RISES{true, true, false};

}  // namespace

void TurnAngle(float& angle, float delta, bool rising) {
    if (rising) {
        angle += delta;
        // The overshoot is dropped, not carried over: 6.2 turned up by 0.2 becomes 0, not about
        // 0.117.
        if (angle > TWO_PI) angle = 0.0f;
    } else {
        angle -= delta;
        if (angle < 0.0f) angle = TWO_PI;
    }
}

ClipMotion::ClipMotion(std::atomic<bool>& busy, float textHiddenLevel) : textHidden(textHiddenLevel), textWorker(busy) {}

void ClipMotion::BindLevels(const Levels& owned) { levels = owned; }

// Only reports whether the owner must start; BeginShow is not called from here. A toggle while
// playing releases the loop, so playback runs on to its end instead of stopping at once.
bool ClipMotion::TakeCommand(std::int32_t code, const void* param) {
    switch (code) {
        case COMMAND_START:
            return stopped;
        case COMMAND_STOP:
            loopReleased = true;
            return false;
        case COMMAND_TOGGLE:
            if (!stopped) loopReleased = true;
            return stopped;
        case COMMAND_SET_CONTENT:
            SetTextStyle(static_cast<const TextStyle*>(param));
            return false;
        default:
            return false;
    }
}

void ClipMotion::BeginShow() {
    stopped = false;
    loopReleased = false;
    *levels.alpha = 1.0f;
    if (fadeInEnabled) {
        fadingIn = true;
        fadingOut = false;
        *levels.alpha = 0.0f;
    }
    // SetTextStyle compares against the current style, so a text that StashText emptied counts as
    // changed and is rasterized again.
    TextStyle restored = textStyle;
    std::memcpy(restored.text, savedText, TEXT_CAPACITY);
    SetTextStyle(&restored);
}

void ClipMotion::BeginHide() {
    // The fade out starts where the owner is: one still fading in, or already gone, is never
    // brought up to full before it fades.
    const bool shown = Visible() && *levels.alpha > 0.0f;
    // shown has to be worked out before this point, because Visible reads stopped and the fade
    // flags that are overwritten from here on.
    stopped = true;
    fadingIn = false;
    fadingOut = fadeOutEnabled && shown;
    if (!fadingOut) *levels.alpha = 0.0f;
}

void ClipMotion::HideAtOnce() {
    stopped = true;
    fadingIn = false;
    fadingOut = false;
    *levels.alpha = 0.0f;
}

// First step of a text change. StepFades then takes the old text to its hidden level,
// TextWorkerMayStart allows StartTextWorker, TakeTextImage fetches the result and ApplyTextImage
// starts the fade in.
void ClipMotion::SetTextStyle(const TextStyle* style) {
    if (rasterizing || style == nullptr || *style == textStyle) return;
    textStyle = *style;
    textDirty = true;
    textFadingOut = true;
    textFadingIn = false;
}

// The exact comparison with textHidden works because Ramp assigns the limit itself when a fade
// ends.
bool ClipMotion::TextWorkerMayStart() const {
    return textDirty && !rasterizing && textWorker.MayStart() && *levels.text == textHidden;
}

bool ClipMotion::StartTextWorker(TextWorker::Job job) {
    // A failed start returns before the flags change, so textDirty stays set and a later attempt
    // remains possible.
    if (!textWorker.Start(std::move(job))) return false;
    rasterizing = true;
    textDirty = false;
    return true;
}

bool ClipMotion::TakeTextImage(std::optional<Image>& image) {
    if (!rasterizing || !textWorker.TryTake(image)) return false;
    rasterizing = false;
    return true;
}

bool ClipMotion::ApplyTextImage(const Image& image, RenderDevice& device, std::shared_ptr<Texture>& texture) {
    // Released first, so an empty image and a failed creation both leave the owner without a
    // texture and start no fade in.
    texture.reset();
    if (image.Empty()) return false;
    texture = CreateTextureFromImage(device, image);
    if (!texture) return false;
    textFadingIn = true;
    textFadingOut = false;
    return true;
}

void ClipMotion::StashText() {
    std::memcpy(savedText, textStyle.text, TEXT_CAPACITY);
    // Edits the style directly instead of through SetTextStyle, so neither a refresh nor a text
    // fade is triggered.
    textStyle.SetText("");
}

bool ClipMotion::StepFades(float dt) {
    // With textHidden 0 the text fades in by rising to 1; with textHidden 1 it fades in by falling
    // to 0. Direction and limit are mirrored together.
    const bool textShowsAbove = textHidden == 0.0f;
    bool changed = false;
    if (fadeInEnabled && fadingIn) {
        // With dt 0.1 and alpha starting at 0, the steps give 0.4, 0.8 and then 1.2, which is
        // clamped to 1 and clears fadingIn.
        Ramp(*levels.alpha, FADE_SPEED * dt, true, 1.0f, fadingIn);
        changed = true;
    }
    if (fadeOutEnabled && fadingOut) {
        Ramp(*levels.alpha, FADE_SPEED * dt, false, 0.0f, fadingOut);
        changed = true;
    }
    if (textFadingIn) {
        Ramp(*levels.text, TEXT_FADE_SPEED * dt, textShowsAbove, 1.0f - textHidden, textFadingIn);
        changed = true;
    }
    if (textFadingOut) {
        Ramp(*levels.text, TEXT_FADE_SPEED * dt, !textShowsAbove, textHidden, textFadingOut);
        changed = true;
    }
    return changed;
}

bool ClipMotion::StepPulseAndZoom(float dt) {
    if (pulseEnabled) Swing(pulse, pulseFalling, dt * pulseUpSpeed, dt * pulseDownSpeed, 1.0f);
    if (zoomAmplitude > 0.0f) {
        Swing(*levels.zoom, zoomFalling, dt * zoomSpeed, dt * zoomSpeed, zoomAmplitude);
    } else {
        *levels.zoom = 0.0f;
    }
    return pulseEnabled;
}

float ClipMotion::PulseLevel() const {
    if (!pulseEnabled) return 0.0f;
    if (pulseSmooth) return pulse;
    return pulseFalling ? 0.0f : 1.0f;
}

void ClipMotion::Turn(float dt) {
    for (int k = 0; k < 3; ++k) {
        if (Orbits(k)) TurnAngle(orbitPhase[k], dt * orbitSpeed[k], ORBIT_RISES[k] != orbitDirection[k]);
    }
    for (int axis = 0; axis < 3; ++axis) {
        if (Spins(axis)) TurnAngle(spinAngle[axis], dt * spinSpeed[axis], SPIN_RISES[axis] != spinDirection[axis]);
    }
}

bool ClipMotion::StepPlayback(float& position, float step, const PlayRange& range) const {
    if (!(range.length > 0.0f)) return loopReleased;
    position += step;
    // With a loop from 10 to 20 and length 30, 19.5 plus 1 passes 20 and returns to 10; once
    // released, it runs on to 30. The length test keeps a loop going whose loopEnd lies at or
    // beyond the length.
    if (loopEnabled && !loopReleased && (position > range.loopEnd || position >= range.length)) {
        position = range.loopStart;
    }
    if (position < 0.0f) position = range.rewindTo;
    return range.endsAtLength ? position >= range.length : position > range.length;
}

bool ClipMotion::TextOutsideLoop(float position, const PlayRange& range) const {
    return textOnlyInLoop && loopEnabled && (position < range.loopStart || position > range.loopEnd);
}

bool ClipMotion::ReadToggleKey() {
    if (toggleKey == 0) return false;
    keyDown = (InputStateTable::Instance().Get(toggleRow, toggleKey) & 0x80) != 0;
    // keyHandled stays set until the key is seen up, so holding it down acts once per press.
    if (!keyDown) keyHandled = false;
    if (!keyDown || keyHandled) return false;
    keyHandled = true;
    if (!stopped) loopReleased = true;
    return stopped;
}

}  // namespace tamrix
