// PadNavigation: the pads read in the frame while the game runs and on a timer while a modal box
// stops the frames; the launcher's buttons walked in their focus order.
#include "app/PadNavigation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

#include <algorithm>

#include "app/PadDialogKeys.h"
#include "platform/input/GameControllerInput.h"

namespace tamrix {
namespace {

// The modal box or open list the pads act in; null while none is open.
QWidget* OpenBox() {
    if (QWidget* list = QApplication::activePopupWidget()) {
        return list;
    }
    return QApplication::activeModalWidget();
}

bool IsLauncherButton(const QWidget* widget, const QWidget& launcher) {
    return qobject_cast<const QAbstractButton*>(widget) != nullptr && widget->window() == &launcher &&
           widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) != 0;
}

// The next (or previous) button after from in the launcher's focus order, wrapping round.
QWidget* NextButton(QWidget& launcher, QWidget* from, bool forward) {
    QWidget* start = from != nullptr ? from : &launcher;
    for (QWidget* widget = forward ? start->nextInFocusChain() : start->previousInFocusChain(); widget != start;
         widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain()) {
        if (IsLauncherButton(widget, launcher)) {
            return widget;
        }
    }
    return IsLauncherButton(from, launcher) ? from : nullptr;
}

}  // namespace

PadNavigation::PadNavigation(GameControllerInput& controllers, QWidget& launcherWidget, LauncherHooks hooks)
    : pads(controllers), launcherWindow(launcherWidget), launcher(std::move(hooks)) {
    dialogTimer.setInterval(DIALOG_POLL);
    connect(&dialogTimer, &QTimer::timeout, this, &PadNavigation::PollInDialog);
    dialogTimer.start();
}

std::vector<int> PadNavigation::GameKeys(const std::vector<int>& padKeys) {
    lastKeys = padKeys;
    std::erase_if(withheld, [&padKeys](int key) { return std::find(padKeys.begin(), padKeys.end(), key) == padKeys.end(); });
    // The Full Screen button (or F on the keyboard) hands the game the pads again.
    if (navigating && !launcher.windowed()) {
        StopNavigating();
    }
    for (const PadCommand command : commands.Step(padKeys, PadCommands::Clock::now())) {
        if (command == PadCommand::ShowLauncher && !navigating) {
            if (!launcher.windowed()) {
                launcher.leaveFullScreen();
            }
            StartNavigating();
        } else if (navigating) {
            Post(command);
        }
    }
    if (navigating) {
        return {};
    }
    std::vector<int> keys;
    std::ranges::copy_if(padKeys, std::back_inserter(keys),
                         [this](int key) { return std::find(withheld.begin(), withheld.end(), key) == withheld.end(); });
    return keys;
}

void PadNavigation::PollInDialog() {
    if (OpenBox() == nullptr) {
        return;
    }
    lastKeys = pads.Poll(QGuiApplication::applicationState() == Qt::ApplicationActive);
    // What is held as the box closes stays away from the game until let go.
    withheld = lastKeys;
    for (const PadCommand command : commands.Step(lastKeys, PadCommands::Clock::now())) {
        Post(command);
    }
}

void PadNavigation::Post(PadCommand command) {
    QMetaObject::invokeMethod(
        this,
        [this, command] {
            if (QWidget* box = OpenBox()) {
                RunPadCommandIn(*box, command);
            } else if (navigating) {
                RunInLauncher(command);
            }
        },
        Qt::QueuedConnection);
}

void PadNavigation::RunInLauncher(PadCommand command) {
    QWidget* focus = launcherWindow.focusWidget();
    switch (command) {
    case PadCommand::Up:
    case PadCommand::Left:
    case PadCommand::Down:
    case PadCommand::Right: {
        const bool forward = command == PadCommand::Down || command == PadCommand::Right;
        if (QWidget* next = NextButton(launcherWindow, focus, forward)) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        break;
    }
    case PadCommand::Press:
        if (IsLauncherButton(focus, launcherWindow)) {
            static_cast<QAbstractButton*>(focus)->animateClick();
        }
        break;
    case PadCommand::Cancel: StopNavigating(); break;
    case PadCommand::ShowLauncher: break;
    }
}

void PadNavigation::StartNavigating() {
    navigating = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            QWidget* focus = launcherWindow.focusWidget();
            QWidget* button = IsLauncherButton(focus, launcherWindow) ? focus : NextButton(launcherWindow, focus, true);
            if (button == nullptr) {
                return;
            }
            // Focus given again as Tab gives it, so the button shows its focus frame.
            button->clearFocus();
            button->setFocus(Qt::TabFocusReason);
        },
        Qt::QueuedConnection);
}

void PadNavigation::StopNavigating() {
    navigating = false;
    withheld = lastKeys;
    if (QWidget* focus = launcherWindow.focusWidget(); IsLauncherButton(focus, launcherWindow)) {
        focus->clearFocus();
    }
}

}  // namespace tamrix
