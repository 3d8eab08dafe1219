// The build panel.
#include "hud/build_panel.h"

#include "construction/building_costs.h"
#include "construction/cursor_preview.h"
#include "construction/placement_check.h"
#include "engine/ds.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/console.h"
#include "game/controller.h"
#include "game/globals.h"
#include "gui/buttons.h"
#include "player/player.h"

namespace game {
namespace {
// Stand-in: the panel has no buttons to slide yet; closed, it stands its own width off screen.
constexpr double kClosedLeftX = -200;  // pixels
}  // namespace

void obj_BuildPanel::events(eng::EventTable<obj_BuildPanel>& t) {
  // Alarm 0 is the panel's own timer: create arms it once, and from then on check_placement arms
  // it again itself.
  t.alarm(0, &obj_BuildPanel::check_placement);
}

void obj_BuildPanel::create() {
  leftX = kClosedLeftX;
  category = 0;
  btnMap = eng::ds_map_create();
  scr_building_costs();
  // Alarms count in steps, so room_speed / 2 is half a second at any room speed: 30 steps at 60
  // steps per second.
  alarm[0] = eng::room_speed / 2;
}

void obj_BuildPanel::room_end() {
  eng::ds_map_destroy(btnMap);
  // The stale id must not outlive the map: build_button checks this field and answers noone once
  // the map is gone.
  btnMap = -1;
}

void obj_BuildPanel::check_placement() {
  // Re-armed before the early return below; if it came after, the first step outside placing mode
  // would stop the check for good.
  alarm[0] = 1;
  obj_Controller* c = eng::first<obj_Controller>();
  if (!c || !eng::real_eq(c->playerMode, kModePlacing) || c->buildMode == "none") return;
  // Snaps the mouse to the middle of its 32-pixel cell: x 75 gives floor(2.34) * 32 + 16 = 80, and
  // so does each x from 64 up to 96.
  const double cx = eng::floor(eng::mouse_x() / 32) * 32 + 16;
  const double cy = eng::floor(eng::mouse_y() / 32) * 32 + 16;
  const double size = building_cost(c->buildMode, "size").real();
  c->buildingPlacementState = scr_check_building_placement(
      *this, cx, cy, size, size, building_cost(c->buildMode, "requireWater").real(),
      building_cost(c->buildMode, "reserveSpace").real());
}

void obj_BuildPanel::draw() {
  const obj_Controller* c = eng::first<obj_Controller>();
  const obj_Player* p = eng::first<obj_Player>();
  // The picture is also drawn in delete mode, when no building is chosen.
  if (p && c && (c->buildMode != "none" || eng::is_true(p->buildDelete))) scr_draw_building_mouse();
}

void toggleBuildMenu() {
  if (eng::is_true(global.Paused) ||
      eng::is_true(eng::get(eng::object_index_of<obj_Console>(), &obj_Console::console_enabled)))
    return;
  eng::each<obj_BuildPanel>(
      [](obj_BuildPanel& p) { p.leftX = eng::real_eq(p.leftX, 0) ? kClosedLeftX : 0; });
}

void scr_expand_building_panel(const std::string& controlName, double category) {
  eng::each<obj_BuildPanel>([&](obj_BuildPanel& p) {
    p.leftX = 0;
    p.category = category;
  });
  eng::set(build_button(controlName), &obj_Btn::isGlowing, 1.0);
}

eng::InstanceId build_button(const std::string& controlName) {
  const eng::DsId map =
      eng::get(eng::object_index_of<obj_BuildPanel>(), &obj_BuildPanel::btnMap, eng::DsId{-1});
  // Covers both a missing panel, where the default -1 comes back, and a panel whose map was
  // destroyed at room end.
  if (!eng::ds_exists(static_cast<double>(map), eng::ds_type_map)) return eng::noone;
  const eng::Value b = eng::ds_map_find_value(map, controlName);
  return b.is_real() ? static_cast<eng::InstanceId>(b.real()) : eng::noone;
}

}  // namespace game
