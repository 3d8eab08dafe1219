// The build panel.
#include "hud/build_panel.h"

#include "construction/building_costs.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "game/console.h"
#include "game/globals.h"

namespace game {
namespace {
// Stand-in: the panel has no buttons to slide yet; closed, it stands its own width off screen.
constexpr double kClosedLeftX = -200;  // pixels
}  // namespace

void obj_BuildPanel::create() {
  leftX = kClosedLeftX;
  scr_building_costs();
}

void toggleBuildMenu() {
  if (eng::is_true(global.Paused) ||
      eng::is_true(eng::get(eng::object_index_of<obj_Console>(), &obj_Console::console_enabled)))
    return;
  eng::each<obj_BuildPanel>(
      [](obj_BuildPanel& p) { p.leftX = eng::real_eq(p.leftX, 0) ? kClosedLeftX : 0; });
}

}  // namespace game
