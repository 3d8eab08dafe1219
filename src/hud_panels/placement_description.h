// The description of the building chosen for placement.
#pragma once

namespace game {

/// In the GUI layer, beside the build panel: a box naming the building the controller's buildMode
/// names, with its one-line description and its wood and gold costs from the cost table; with the
/// removal tool chosen, "Delete" instead. Nothing without a build panel, with no building chosen,
/// or for a build mode without a title. Leaves the colour white and the alignment left.
void scr_display_building();

}  // namespace game
