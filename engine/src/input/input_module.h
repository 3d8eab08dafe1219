// Wiring of the input module into the frame: the engine's start-up installs it once, tests reset
// it between cases.
#pragma once

namespace eng::detail {

/// Adds the input stages to the frame: the step's frame before begin step, key events in the
/// keyboard stage, mouse events in the mouse stage, prompt answers in the asynchronous stage.
/// Calling it again does nothing.
void install_input();
/// Forgets all input state: keys, buttons, pointer, typed text, open prompts, the replay, the
/// recording and the window's presenters, resolver and transform.
void reset_input();

}  // namespace eng::detail
