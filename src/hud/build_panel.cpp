// The build panel.
#include "hud/build_panel.h"

#include "construction/building_costs.h"

namespace game {

void obj_BuildPanel::create() {
  scr_building_costs();
}

}  // namespace game
