// What overlay clips and model nodes share: showing and hiding with fades, the text style and
// its refresh by a text worker, the blink pulse and scale zoom, orbit and spin angles, looped
// playback and the toggle key. The owner keeps its picture, its drawing and its world matrix.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "overlay/TextStyle.h"
#include "overlay/TextWorker.h"
#include "platform/render/RenderDevice.h"
#include "scene/InputStateTable.h"

namespace tamrix {

// Where a playback position may run: past length it ends; a loop runs from loopStart to loopEnd.
struct PlayRange {
    float length = 0.0f;
    float loopStart = 0.0f;
    float loopEnd = 0.0f;
    float rewindTo = 0.0f;       // where a position below 0 goes
    bool endsAtLength = false;   // the end is reached at length itself, not only beyond it
};

// Moves an angle by delta: a rising one wraps to 0 above 2 pi, a falling one to 2 pi below 0.
void TurnAngle(float& angle, float delta, bool rising);

class ClipMotion {
public:
    // The owner's visibility levels. alpha runs from 0 (gone) to 1 (shown); text runs between 0
    // and 1, hidden at textHiddenLevel (0 for an overlay clip's opacity, 1 for a model's text
    // fade); zoom is added to the owner's scale.
    struct Levels {
        float* alpha;
        float* text;
        float* zoom;
    };

    // busy is the program-wide flag of the owner's kind of text worker; textHiddenLevel is 0 or 1.
    ClipMotion(std::atomic<bool>& busy, float textHiddenLevel);
    ClipMotion(const ClipMotion&) = delete;
    ClipMotion& operator=(const ClipMotion&) = delete;

    // Points the levels at the owner's own storage; until then the motion keeps them itself.
    void BindLevels(const Levels& levels);
    // Takes the motion fields of a clip or model descriptor; a toggle row out of range is row 0.
    template <typename Descriptor>
    void ReadMotion(const Descriptor& d);

    // Command codes 0 to 3: returns true when the owner must start (show) itself.
    bool TakeCommand(std::int32_t code, const void* param);
    // The shared part of showing: playing again, fading in when enabled, the saved text back.
    void BeginShow();
    // The shared part of hiding: stopped, fading out from the current level when enabled and
    // the owner is showing, else gone.
    void BeginHide();
    // Stopped and gone, without a fade out.
    void HideAtOnce();
    // Ignored while text is being rasterized, for null, and for a style equal to the current one.
    void SetTextStyle(const TextStyle* style);

    // True when a new text may be rasterized: it changed, the old text has faded out and no
    // worker of this kind runs.
    bool TextWorkerMayStart() const;
    // Marks the text as being rasterized and starts the worker; false, with nothing changed,
    // when its thread cannot be started.
    bool StartTextWorker(TextWorker::Job job);
    // When the worker is done: true, rasterizing cleared and image set to its result.
    bool TakeTextImage(std::optional<Image>& image);
    // The text texture from a worker's image: an empty image releases it, another replaces it
    // and fades the text in. True when a new texture was made.
    bool ApplyTextImage(const Image& image, RenderDevice& device, std::shared_ptr<Texture>& texture);
    // Keeps the text in savedText and empties the style's text, when the owner gave up its texture.
    void StashText();
    // Waits up to 10 s for a running worker, then leaves it to end on its own.
    void WaitForTextWorker() { textWorker.WaitOrLeave(); }

    // Fades of the owner and of its text; true when a level moved.
    bool StepFades(float dt);
    // Blink pulse and zoom; true when the pulse is on (its level changed).
    bool StepPulseAndZoom(float dt);
    // 0 without a pulse; the pulse level when smooth, else 0 while falling and 1 while rising.
    float PulseLevel() const;
    // Orbit phases (with a radius) and spin angles of every axis with a positive speed.
    void Turn(float dt);
    bool Orbits(int axis) const { return orbitRadius > 0.0f && orbitSpeed[axis] > 0.0f; }
    bool Spins(int axis) const { return spinSpeed[axis] > 0.0f; }
    // Moves position on by step, back to the loop start past the loop while the loop holds;
    // true when playback has run to its end (or, without length, the loop was released).
    bool StepPlayback(float& position, float step, const PlayRange& range) const;
    // True when text shown only inside the loop is outside it at position.
    bool TextOutsideLoop(float position, const PlayRange& range) const;
    // Reads the toggle key: true when the owner must start, else the loop may have been released.
    bool ReadToggleKey();
    // Drawn while playing, or while a fade runs.
    bool Visible() const { return !stopped || (fadeInEnabled && fadingIn) || (fadeOutEnabled && fadingOut); }

    bool stopped = true;
    bool loopEnabled = false;
    bool loopReleased = false;
    bool fadeInEnabled = false;
    bool fadeOutEnabled = false;
    bool fadingIn = false;
    bool fadingOut = false;
    bool textFadingIn = false;
    bool textFadingOut = false;
    bool textOnlyInLoop = false;
    float zoomAmplitude = 0.0f;
    float zoomSpeed = 0.0f;
    bool zoomFalling = false;
    float pulseDownSpeed = 1.0f;
    float pulseUpSpeed = 1.0f;
    bool pulseSmooth = true;
    bool pulseEnabled = false;
    bool pulseFalling = false;
    float pulse = 0.0f;
    std::array<float, 3> spinSpeed{};
    std::array<float, 3> orbitSpeed{};
    float orbitRadius = 0.0f;
    std::array<bool, 3> spinDirection{};
    std::array<bool, 3> orbitDirection{};
    std::array<float, 3> spinAngle{};
    std::array<float, 3> orbitPhase{};
    std::uint8_t toggleKey = 0;
    std::int32_t toggleRow = 0;
    bool keyDown = false;
    bool keyHandled = false;
    bool rasterizing = false;
    bool textDirty = false;
    TextStyle textStyle;
    char savedText[TEXT_CAPACITY] = "Velk Velk";

private:
    float textHidden;
    float ownAlpha = 0.0f;
    float ownText = 0.0f;
    float ownZoom = 0.0f;
    Levels levels{&ownAlpha, &ownText, &ownZoom};
    TextWorker textWorker;
};

template <typename Descriptor>
void ClipMotion::ReadMotion(const Descriptor& d) {
    toggleKey = d.toggleKey;
    toggleRow = d.toggleRow >= 0 && d.toggleRow < InputStateTable::ROWS ? d.toggleRow : 0;
    for (int k = 0; k < 3; ++k) {
        spinSpeed[k] = d.spinSpeed[k];
        orbitSpeed[k] = d.orbitSpeed[k];
        spinDirection[k] = d.spinDirection[k] != 0;
        orbitDirection[k] = d.orbitDirection[k] != 0;
    }
    orbitRadius = d.orbitRadius;
    loopEnabled = d.loopEnabled != 0;
    textOnlyInLoop = d.textOnlyInLoop != 0;
    fadeInEnabled = d.fadeIn != 0;
    fadeOutEnabled = d.fadeOut != 0;
    zoomAmplitude = d.zoomAmplitude;
    zoomSpeed = d.zoomSpeed;
    pulseDownSpeed = d.pulseDownSpeed;
    pulseUpSpeed = d.pulseUpSpeed;
    pulseSmooth = d.pulseSmooth != 0;
    pulseEnabled = d.pulseEnabled != 0;
}

}  // namespace tamrix
