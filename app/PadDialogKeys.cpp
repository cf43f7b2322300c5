// RunPadCommandIn: key events sent straight to the box's focused control, which hands on what it
// does not take to its box as typed keys are.
#include "app/PadDialogKeys.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTabBar>
#include <QWidget>

namespace tamrix {
namespace {

// Both events are delivered before the call returns, and the press may already destroy the target,
// as when Esc closes a box that deletes itself. The QPointer then turns null and the release is
// skipped.
void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointer<QWidget> receiver(target);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(receiver, &press);
    if (receiver) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(receiver, &release);
    }
}

// Controls that read left and right themselves.
bool TakesLeftAndRight(const QWidget* control) {
    // A vertical slider answers false, so Left and Right move the focus off it instead of changing
    // its value.
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(control)) {
        return slider->orientation() == Qt::Horizontal;
    }
    return qobject_cast<const QAbstractSpinBox*>(control) != nullptr || qobject_cast<const QTabBar*>(control) != nullptr;
}

// The enabled option before or after option in its exclusive group, in the group's order; null at
// either end.
QAbstractButton* NeighbouringOption(QAbstractButton& option, bool forward) {
    QList<QAbstractButton*> options;
    // Qt keeps auto-exclusive buttons without a QButtonGroup exclusive among the children of one
    // parent, so the siblings are searched in that case.
    if (option.group() != nullptr) {
        options = option.group()->buttons();
    } else if (option.parentWidget() != nullptr) {
        options = option.parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    }
    // Comparing the groups matters for ungrouped options, whose siblings may belong to a
    // QButtonGroup of their own.
    options.removeIf([&option](const QAbstractButton* other) {
        return !other->autoExclusive() || other->group() != option.group() || !other->isEnabled() || !other->isVisible();
    });
    // There is no wrapping: with three options, forward from index 2 gives 3 and so null. An
    // option that was filtered out itself has index -1, and without the check on it forward would
    // wrongly give index 0.
    const qsizetype at = options.indexOf(&option);
    const qsizetype next = at + (forward ? 1 : -1);
    return at >= 0 && next >= 0 && next < options.size() ? options[next] : nullptr;
}

void MoveFocus(QWidget* control, bool forward) {
    if (forward) {
        SendKey(control, Qt::Key_Tab);
    } else {
        SendKey(control, Qt::Key_Backtab, Qt::ShiftModifier);
    }
}

void RunInList(QWidget* control, PadCommand command) {
    switch (command) {
    case PadCommand::Up: SendKey(control, Qt::Key_Up); break;
    case PadCommand::Down: SendKey(control, Qt::Key_Down); break;
    case PadCommand::Left: SendKey(control, Qt::Key_Left); break;
    case PadCommand::Right: SendKey(control, Qt::Key_Right); break;
    case PadCommand::Press: SendKey(control, Qt::Key_Return); break;
    case PadCommand::Cancel: SendKey(control, Qt::Key_Escape); break;
    case PadCommand::ShowLauncher: break;
    }
}

}  // namespace

void RunPadCommandIn(QWidget& box, PadCommand command) {
    // A box in which no widget holds the focus takes the keys itself.
    QWidget* control = box.focusWidget() != nullptr ? box.focusWidget() : &box;
    if (box.windowType() == Qt::Popup) {
        RunInList(control, command);
        return;
    }
    switch (command) {
    case PadCommand::Up: MoveFocus(control, false); break;
    case PadCommand::Down: MoveFocus(control, true); break;
    case PadCommand::Left:
    case PadCommand::Right:
        // At either end of the group nothing happens and the focus stays, since the later branches
        // are for other controls.
        if (auto* option = qobject_cast<QAbstractButton*>(control); option != nullptr && option->autoExclusive()) {
            if (QAbstractButton* neighbour = NeighbouringOption(*option, command == PadCommand::Right)) {
                // A click from code does not move the focus, so it is moved here; otherwise the
                // next Left or Right would start from the old option again.
                neighbour->setFocus(Qt::TabFocusReason);
                neighbour->click();
            }
        } else if (TakesLeftAndRight(control)) {
            SendKey(control, command == PadCommand::Left ? Qt::Key_Left : Qt::Key_Right);
        } else {
            MoveFocus(control, command == PadCommand::Right);
        }
        break;
    case PadCommand::Press:
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            // The button is shown pressed and clicks a moment later from a timer, so whatever the
            // click opens does not run inside this call.
            button->animateClick();
        } else {
            // With the box itself as target, Return lets a QDialog press its default button.
            SendKey(control, control == &box ? Qt::Key_Return : Qt::Key_Space);
        }
        break;
    case PadCommand::Cancel: SendKey(control, Qt::Key_Escape); break;
    case PadCommand::ShowLauncher: break;
    }
}

}  // namespace tamrix
