// The Linux input (evdev) key code of a Qt key event: its native scan code on X11 and Wayland,
// otherwise from its Qt key value.
#pragma once

class QKeyEvent;

namespace tamrix {

// 0 for a key with neither a native code nor a known Qt key value.
int EvdevCodeOf(const QKeyEvent& event);

}  // namespace tamrix
