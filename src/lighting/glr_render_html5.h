// The lighting library's render pass for the browser target, which has no depth surface. The
// desktop game renders with glr_render; nothing in it runs this pass.
#pragma once

namespace game {

/// Brings every visible light's image up to date, with the shadows of the casters near it cut in
/// (shadow-depth sprites in black into lights shallower than they are, mesh shadows with no depth
/// test), and renders the sun's mesh shadows over the view into GLR_DIRECTIONAL_SURFACE; each
/// light's culled flag is written as glr_render writes it. Run in a draw event before glr_draw.
/// Returns 1 when the whole pass ran, 0 when a surface could not be made (the lights after it keep
/// their last images); the view's matrices and culling are as the caller left them.
double glr_render_html5();

}  // namespace game
