// The player's choices that a session follows while it runs. The program holds one object for
// all its sessions: its Options dialog changes the values, and each session reads them as it
// plays, so a choice reaches the running game and every game after it.
#pragma once

#include <functional>

namespace tamrix {

struct PlayerPreferences {
    bool ghostShown = true;  // the best win's ghost ball is drawn
    int gameSpeed = 100;     // percent of real time the next new game runs at: 100, 80 or 60
    bool brightJewels = false;  // jewels drawn bright, to stand out from the ground by lightness
    // Called when the player shows or hides the ghost in the game (G), so the program keeps it.
    std::function<void(bool shown)> ghostToggled;
};

}  // namespace tamrix
