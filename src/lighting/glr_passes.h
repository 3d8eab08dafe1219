// The stages of the lighting library's render pass that have files of their own; for the
// library's files.
#pragma once

#include "lighting/controllers.h"

namespace game {

/// The part of the room the frame lights: always view 0's, or the whole room while views are
/// off, whatever view the library takes its size from.
struct GlrView {
  double left = 0, top = 0, width = 0, height = 0;
  double right = 0, bottom = 0;
  double larger_side = 0;
};

GlrView glr_view();

/// The depth pass: every active caster of GLR_MESH_SORTED_LIST drawn in its depth colour into
/// GLR_DEPTH_SURFACE, the greatest depth on top, over a background that receives every shadow
/// (GLR_BACKGROUND_RECEIVE_SHADOWS on) or none but where receivers are drawn. Leaves the
/// surface's texture in `dep_texture`, -1 when there is no caster. False when the depth surface
/// cannot be made: the frame stops.
bool glr_depth_pass(obj_zovov_controller& self, const GlrView& view);

}  // namespace game
