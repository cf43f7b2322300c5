// GameControllerInput: SDL's controller state polled once per frame, without SDL events. Buttons
// are taken by position (south, east, north), whatever the pad prints on them.
#include "platform/input/GameControllerInput.h"

#include <SDL.h>
#include <linux/input-event-codes.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <iterator>

namespace tamrix {
namespace {

struct ButtonKey {
    SDL_GameControllerButton button;
    int key;
};

constexpr ButtonKey BUTTON_KEYS[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, KEY_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KEY_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KEY_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KEY_RIGHT},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KEY_A},   // turn left
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KEY_D},  // turn right
    {SDL_CONTROLLER_BUTTON_A, KEY_SPACE},          // south: jump
    {SDL_CONTROLLER_BUTTON_B, KEY_ESC},            // east: leave full screen
    {SDL_CONTROLLER_BUTTON_Y, KEY_F},              // north: full screen
    {SDL_CONTROLLER_BUTTON_X, KEY_G},              // west: ghost ball shown or hidden
    {SDL_CONTROLLER_BUTTON_START, KEY_ENTER},      // new game after the end
    {SDL_CONTROLLER_BUTTON_BACK, KEY_R},           // restart
};

struct StickKeys {
    SDL_GameControllerAxis axis;
    int negativeKey;
    int positiveKey;
};

// SDL's stick y axes grow downwards.
constexpr StickKeys STICK_KEYS[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, KEY_LEFT, KEY_RIGHT},
    {SDL_CONTROLLER_AXIS_LEFTY, KEY_UP, KEY_DOWN},
    {SDL_CONTROLLER_AXIS_RIGHTX, KEY_A, KEY_D},
};

constexpr std::size_t STICK_DIRECTIONS = 2 * std::size(STICK_KEYS);

}  // namespace

struct GameControllerInput::Controller {
    Controller(SDL_GameController* handle_, SDL_JoystickID id_) : handle(handle_), id(id_) {}
    ~Controller() { SDL_GameControllerClose(handle); }
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    // Appends the keys this controller holds; the sticks' pushes keep their state for next time.
    void Read(std::vector<int>& keys) {
        for (const ButtonKey& entry : BUTTON_KEYS) {
            if (SDL_GameControllerGetButton(handle, entry.button) != 0) {
                keys.push_back(entry.key);
            }
        }
        for (std::size_t i = 0; i < std::size(STICK_KEYS); ++i) {
            const float value = static_cast<float>(SDL_GameControllerGetAxis(handle, STICK_KEYS[i].axis)) /
                                static_cast<float>(SDL_JOYSTICK_AXIS_MAX);
            if (Push(2 * i, -value)) {
                keys.push_back(STICK_KEYS[i].negativeKey);
            }
            if (Push(2 * i + 1, value)) {
                keys.push_back(STICK_KEYS[i].positiveKey);
            }
        }
    }

    bool Push(std::size_t direction, float deflection) {
        pushed[direction] = deflection > (pushed[direction] ? STICK_RELEASE : STICK_PUSH);
        return pushed[direction];
    }

    SDL_GameController* handle;
    SDL_JoystickID id;
    std::array<bool, STICK_DIRECTIONS> pushed{};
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
    available = true;
}

GameControllerInput::~GameControllerInput() {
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

const std::vector<int>& GameControllerInput::Poll(bool focused) {
    held.clear();
    if (!available) {
        return held;
    }
    SDL_GameControllerUpdate();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    CloseUnplugged();
    OpenPlugged();
    for (const auto& controller : controllers) {
        controller->Read(held);
    }
    if (!focused) {
        held.clear();
    }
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
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        const bool open = std::any_of(controllers.begin(), controllers.end(),
                                      [id](const auto& controller) { return controller->id == id; });
        if (id < 0 || open || !SDL_IsGameController(index)) {
            continue;
        }
        if (SDL_GameController* handle = SDL_GameControllerOpen(index)) {
            controllers.push_back(std::make_unique<Controller>(handle, id));
        }
    }
}

}  // namespace tamrix
