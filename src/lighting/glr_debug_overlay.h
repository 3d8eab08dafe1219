// The lighting library's debug overlay: a panel over the screen's top-left corner with the frame
// rate, the light map's quality and size, the counts of meshes and lights and the state of the
// effects, and buttons that change the quality and switch the effects.
#pragma once

namespace game {

/// Draws the overlay in GUI coordinates and acts on this step's left clicks on its buttons; call
/// it from a Draw GUI event, once a frame. The "_" button collapses the panel to its title and
/// frame rate (">" expands it again); only the expanded panel shows the option buttons. The
/// drawing colour and alpha are left as they were.
void glr_debug_draw();

}  // namespace game
