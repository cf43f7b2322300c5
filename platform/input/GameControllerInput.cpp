// GameControllerInput: SDL's controller state polled once per frame, without SDL events. Buttons
// are taken by position (south, east, north), whatever the pad prints on them.
#include "platform/input/GameControllerInput.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <iterator>

namespace tamrix {
namespace {

// Turns the state of the attached controllers into a sorted list of key codes. Poll works in a
// fixed order: refresh SDL's state, close controllers that are gone, open new ones, then let each
// Controller add its keys through the two tables and padKeys. Sticks and triggers pass through
// Push, whose result depends on the previous poll. If the constructor cannot start SDL's
// controller subsystem, Poll returns an empty list.
struct ButtonInput {
    SDL_GameControllerButton button;
    PadInput input;
};

constexpr ButtonInput BUTTON_INPUTS[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadInput::DPAD_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadInput::DPAD_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadInput::DPAD_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadInput::DPAD_RIGHT},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadInput::LEFT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadInput::RIGHT_SHOULDER},
    {SDL_CONTROLLER_BUTTON_A, PadInput::SOUTH},
    {SDL_CONTROLLER_BUTTON_B, PadInput::EAST},
    {SDL_CONTROLLER_BUTTON_Y, PadInput::NORTH},
    {SDL_CONTROLLER_BUTTON_X, PadInput::WEST},
    {SDL_CONTROLLER_BUTTON_START, PadInput::START},
    {SDL_CONTROLLER_BUTTON_BACK, PadInput::BACK},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadInput::LEFT_STICK_PRESS},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadInput::RIGHT_STICK_PRESS},
};

struct AxisInputs {
    SDL_GameControllerAxis axis;
    PadInput negative;
    PadInput positive;
};

// SDL's stick y axes grow downwards; triggers only grow.
constexpr AxisInputs AXIS_INPUTS[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadInput::LEFT_STICK_LEFT, PadInput::LEFT_STICK_RIGHT},
    {SDL_CONTROLLER_AXIS_LEFTY, PadInput::LEFT_STICK_UP, PadInput::LEFT_STICK_DOWN},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadInput::RIGHT_STICK_LEFT, PadInput::RIGHT_STICK_RIGHT},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadInput::RIGHT_STICK_UP, PadInput::RIGHT_STICK_DOWN},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadInput::NONE, PadInput::LEFT_TRIGGER},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadInput::NONE, PadInput::RIGHT_TRIGGER},
};

constexpr std::size_t AXIS_DIRECTIONS = 2 * std::size(AXIS_INPUTS);

}  // namespace

// Owns the SDL handle and closes it, so a copy would close it twice.
struct GameControllerInput::Controller {
    Controller(SDL_GameController* handle_, SDL_JoystickID id_) : handle(handle_), id(id_) {}
    ~Controller() { SDL_GameControllerClose(handle); }
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    // Appends the keys this controller's inputs stand for; the sticks' pushes keep their state
    // for next time.
    void Read(const PadKeys& padKeys, std::vector<int>& keys) {
        const auto add = [&](PadInput input) {
            if (const int key = padKeys[static_cast<std::size_t>(input)]; key != 0) keys.push_back(key);
        };
        for (const ButtonInput& entry : BUTTON_INPUTS) {
            if (SDL_GameControllerGetButton(handle, entry.button) != 0) add(entry.input);
        }
        for (std::size_t i = 0; i < std::size(AXIS_INPUTS); ++i) {
            // SDL's axes run from -32768 to 32767, so a full negative push comes out slightly
            // above 1 after negation.
            const float value = static_cast<float>(SDL_GameControllerGetAxis(handle, AXIS_INPUTS[i].axis)) /
                                static_cast<float>(SDL_JOYSTICK_AXIS_MAX);
            // Both directions are tested on each read, so each keeps its own state: axis 1 uses
            // slots 2 and 3.
            if (Push(2 * i, -value)) add(AXIS_INPUTS[i].negative);
            if (Push(2 * i + 1, value)) add(AXIS_INPUTS[i].positive);
        }
    }

    // Compares with STICK_PUSH to start a push and with STICK_RELEASE to hold it. Were they 0.5
    // and 0.4, deflections of 0.45, 0.55, 0.45 and 0.35 would give false, true, true, false, so a
    // stick near the limit would not flicker.
    bool Push(std::size_t direction, float deflection) {
        pushed[direction] = deflection > (pushed[direction] ? STICK_RELEASE : STICK_PUSH);
        return pushed[direction];
    }

    SDL_GameController* handle;
    SDL_JoystickID id;
    std::array<bool, AXIS_DIRECTIONS> pushed{};
};

GameControllerInput::GameControllerInput() {
    // SDL would otherwise turn Ctrl+C into a quit event nobody reads. Environment values win.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "tamrix: game controllers unavailable: %s\n", SDL_GetError());
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
            SDL_Quit();
        }
        return;
    }
    // The state is read directly; events would only pile up in a queue nobody empties.
    SDL_JoystickEventState(SDL_IGNORE);
    SDL_GameControllerEventState(SDL_IGNORE);
    // Reached only after a successful start, which the destructor must pair with one
    // SDL_QuitSubSystem.
    available = true;
}

GameControllerInput::~GameControllerInput() {
    // The handles have to be closed while the subsystem is still running.
    controllers.clear();
    if (available) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    // The last user frees what SDL keeps for the process, its hints among them.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

int GameControllerInput::ControllerCount() const { return static_cast<int>(controllers.size()); }

// The returned list is reused, so the next Poll overwrites it.
const std::vector<int>& GameControllerInput::Poll(bool focused) {
    held.clear();
    if (!available) {
        return held;
    }
    SDL_GameControllerUpdate();
    // Empties the whole queue after the update, so no other code in the process can count on SDL
    // events.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    CloseUnplugged();
    OpenPlugged();
    for (const auto& controller : controllers) {
        controller->Read(padKeys, held);
    }
    // Controllers are read even without focus, so the stick states stay current; only the keys are
    // dropped.
    if (!focused) {
        held.clear();
    }
    // unique removes only neighbours, so equal keys from two inputs or pads must be sorted
    // together first: 30, 17, 30 becomes 17, 30.
    std::sort(held.begin(), held.end());
    held.erase(std::unique(held.begin(), held.end()), held.end());
    return held;
}

void GameControllerInput::CloseUnplugged() {
    std::erase_if(controllers, [](const auto& controller) { return !SDL_GameControllerGetAttached(controller->handle); });
}

void GameControllerInput::OpenPlugged() {
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index) {
        // An index shifts as devices come and go; the instance id stays with a connection, so it
        // shows what is already open.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        const bool open = std::any_of(controllers.begin(), controllers.end(),
                                      [id](const auto& controller) { return controller->id == id; });
        if (id < 0 || open || !SDL_IsGameController(index)) {
            continue;
        }
        // A controller that fails to open is not recorded, so the next Poll tries again.
        if (SDL_GameController* handle = SDL_GameControllerOpen(index)) {
            controllers.push_back(std::make_unique<Controller>(handle, id));
        }
    }
}

}  // namespace tamrix
