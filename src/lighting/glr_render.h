// The lighting library's render pass: once per frame, before any Draw event, it refreshes the
// surfaces that the compositor turns into the light map.
#pragma once

#include "lighting/controllers.h"

namespace game {

/// Renders the frame's depth surface, light surfaces and directional surface, run by the lighting
/// controller `self`, which keeps the pass's values between frames. Returns 1 when the whole frame
/// was rendered, 0 when it stopped because a surface could not be made (no target is set then).
double glr_render(obj_zovov_controller& self);

}  // namespace game
