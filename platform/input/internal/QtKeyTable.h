// Linux input key codes for Qt key values, for platforms that give key events no native code.
#pragma once

namespace tamrix {

// The evdev code of a Qt key value (keypad tells a numeric-keypad key); 0 when unknown. Shifted
// symbols of a US layout give the key that carries them, so press and release always match.
int EvdevCodeFromQtKey(int qtKey, bool keypad);

}  // namespace tamrix
