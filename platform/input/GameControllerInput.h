// Game controllers read through SDL's game-controller API and reported as the Linux input key codes
// of the keyboard keys their inputs stand for, so a pad drives whatever the keyboard drives.
#pragma once

#include <memory>
#include <vector>

#include "platform/input/PadInputs.h"

namespace tamrix {

class GameControllerInput {
public:
    // A stick pushes once it leaves the dead zone and lets go only once back inside the release
    // zone, so a stick resting near the edge does not flicker. Fractions of full deflection.
    static constexpr float STICK_PUSH = 0.30f;
    static constexpr float STICK_RELEASE = 0.24f;

    // Starts SDL's game-controller and joystick subsystems only: SDL gets no window and no event
    // loop. When SDL cannot start, one line on stderr says so and every poll reports nothing.
    GameControllerInput();
    ~GameControllerInput();
    GameControllerInput(const GameControllerInput&) = delete;
    GameControllerInput& operator=(const GameControllerInput&) = delete;

    bool IsAvailable() const { return available; }
    // Controllers open now.
    int ControllerCount() const;

    // Which key each pad input stands for, from the next poll on; DefaultPadKeys() until set.
    void SetPadKeys(const PadKeys& keys) { padKeys = keys; }

    // Once per frame: opens controllers plugged in since the last poll, closes unplugged ones
    // (whatever they held is released at once) and reads every open one. Returns the evdev key
    // codes held by any controller, each once, in ascending order; none while focused is false,
    // as a window without the focus gets no keys.
    const std::vector<int>& Poll(bool focused);

private:
    struct Controller;

    void CloseUnplugged();
    void OpenPlugged();

    bool available = false;
    PadKeys padKeys = DefaultPadKeys();
    std::vector<std::unique_ptr<Controller>> controllers;
    std::vector<int> held;
};

}  // namespace tamrix
