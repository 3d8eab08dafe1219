// The frame's keyboard and mouse stages: the key and mouse events raised from the step's input.
#pragma once

namespace eng::input {

/// Keyboard (held), Key Press and Key Release events, in that order (see engine/input.h).
void keyboard_stage();
/// Instance mouse events, enter and leave, global mouse events and the wheel (see engine/input.h).
void mouse_stage();

}  // namespace eng::input
