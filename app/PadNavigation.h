// The launcher and its dialogs driven with a game controller alone. In play the pads keep their
// game mapping; holding Start for a second (also from full screen) hands them to the launcher's
// buttons: the d-pad or stick moves the focus, the south button presses, the east button goes
// back to the game. In any modal box (settings, About, messages) the pads move the focus, press
// and cancel in the same way, whoever opened it; in an open list they choose an item.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

#include "app/PadCommands.h"

class QWidget;

namespace tamrix {

class GameControllerInput;

class PadNavigation : public QObject {
    Q_OBJECT

public:
    // How often the pads are read while a modal box stops the frames.
    static constexpr std::chrono::milliseconds DIALOG_POLL{20};

    struct LauncherHooks {
        std::function<bool()> windowed;         // the game shows in the launcher, not full screen
        std::function<void()> leaveFullScreen;  // back to the launcher
    };

    // launcher: the window whose buttons the pads reach. Starts reading the pads whenever a
    // modal box is open.
    PadNavigation(GameControllerInput& controllers, QWidget& launcher, LauncherHooks hooks);

    // Once per frame of play with the keys the pads hold. Returns the keys the game gets: all of
    // them, except while the pads drive the launcher's buttons, and a key held across the end
    // of that or of a modal box until it is let go. What the pads ask of the windows is done
    // once the frame is over.
    std::vector<int> GameKeys(const std::vector<int>& padKeys);

    // The pads drive the launcher's buttons.
    bool IsNavigating() const { return navigating; }
    // The keys the pads held when last read.
    const std::vector<int>& PadKeys() const { return lastKeys; }

private:
    void PollInDialog();
    // Carried out from the event loop: a command may open a modal box, whose event loop must
    // not run inside a frame or inside this object's timer.
    void Post(PadCommand command);
    void RunInLauncher(PadCommand command);
    void StartNavigating();
    void StopNavigating();

    GameControllerInput& pads;
    QWidget& launcherWindow;
    LauncherHooks launcher;
    PadCommands commands;
    QTimer dialogTimer;
    bool navigating = false;
    std::vector<int> lastKeys;
    // Keys kept from the game until they are let go.
    std::vector<int> withheld;
};

}  // namespace tamrix
