// VirtualController: an SDL virtual joystick of game-controller type, whose buttons and axes SDL
// maps one to one onto the standard controller's.
#include "tests/support/controller/VirtualController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tamrix {

// Plugs a virtual game controller into SDL and sets its buttons and axes as a test asks. The
// object holds one reference on the joystick subsystem from construction to destruction, even
// after Unplug. SetButton and SetAxis need the joystick still plugged in.
VirtualController::VirtualController() {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        throw std::runtime_error(std::string("SDL joystick subsystem: ") + SDL_GetError());
    }
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Tamrix test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    if (joystick == nullptr) {
        // The message is copied before SDL shuts down, which could change it. The subsystem is
        // given up here because a constructor that throws gets no destructor call.
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        throw std::runtime_error("virtual controller: " + error);
    }
    Rest();
}

VirtualController::~VirtualController() {
    Unplug();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    // Shuts SDL down fully only when no other code still has a subsystem running.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

void VirtualController::SetButton(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
}

void VirtualController::SetAxis(SDL_GameControllerAxis axis, float fraction) {
    float value = std::clamp(fraction, -1.0f, 1.0f) * static_cast<float>(SDL_JOYSTICK_AXIS_MAX);
    // SDL reads a trigger's whole joystick range, from its minimum at rest to its maximum.
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        const float low = SDL_JOYSTICK_AXIS_MIN, high = SDL_JOYSTICK_AXIS_MAX;
        // A fraction of 0 maps to -32768 and 1 to 32767. Without this, a trigger at rest would sit
        // at 0 and read as half pulled.
        value = low + std::clamp(fraction, 0.0f, 1.0f) * (high - low);
    }
    SDL_JoystickSetVirtualAxis(joystick, axis, static_cast<Sint16>(std::lround(value)));
}

void VirtualController::Rest() {
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
        SetButton(static_cast<SDL_GameControllerButton>(button), false);
    }
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) {
        SetAxis(static_cast<SDL_GameControllerAxis>(axis), 0.0f);
    }
}

void VirtualController::Unplug() {
    if (joystick == nullptr) {
        return;
    }
    // The id is read while the joystick is open. Device indices can shift as others come and go,
    // so the index to detach is looked up by id.
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_JoystickGetDeviceInstanceID(index) == id) {
            SDL_JoystickDetachVirtual(index);
            break;
        }
    }
}

}  // namespace tamrix
