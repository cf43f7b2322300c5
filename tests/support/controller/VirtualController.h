// A game controller that exists only inside SDL, plugged in and out and moved by a test.
#pragma once

#include <SDL.h>

namespace tamrix {

class VirtualController {
public:
    // Plugs in a pad with every standard button and axis, all at rest. Starts SDL's joystick
    // subsystem if nothing has.
    VirtualController();
    // Unplugs the pad if it is still in.
    ~VirtualController();
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    bool IsPluggedIn() const { return joystick != nullptr; }
    void SetButton(SDL_GameControllerButton button, bool down);
    // fraction of full deflection, -1 to 1; for a stick's y axis -1 is up; a trigger goes from 0
    // (at rest) to 1.
    void SetAxis(SDL_GameControllerAxis axis, float fraction);
    // Every button up, every axis at rest.
    void Rest();
    void Unplug();

private:
    SDL_Joystick* joystick = nullptr;
};

}  // namespace tamrix
