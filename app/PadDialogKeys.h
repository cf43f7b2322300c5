// A game controller's command carried out in a modal box or an open list, mostly as the keys a
// keyboard user presses there: up and down are Shift+Tab and Tab, and so are left and right,
// except that they turn a slider, a spin box or a tab bar and choose the neighbouring option of
// a group (which Tab passes over); the south button presses the focused button (Space on other
// controls, Enter in a box without controls) and the east button is Esc. In an open list the
// directions are the arrow keys and south is Enter.
#pragma once

#include "app/PadCommands.h"

class QWidget;

namespace tamrix {

// box: the open list (a popup) when there is one, else the modal box.
void RunPadCommandIn(QWidget& box, PadCommand command);

}  // namespace tamrix
