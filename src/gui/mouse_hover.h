// The tooltip of a hovered button.
#pragma once

#include "engine/ids.h"

namespace game {

/// Draws the tooltip of `button` under its place in the GUI layer (startX, startY + sHeight), in
/// the kind its hoverType asks: 0 title and description, 1 the description alone, 2 title, the
/// gold and wood prices and the description.
/// Stand-in: the HUD's framed box with the price icons is not built yet; this is a dark box with
/// the texts, the prices written out.
void scr_draw_mouse_hover(eng::InstanceId button);

}  // namespace game
