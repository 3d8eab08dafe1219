// The portal disabler and the test a portal spot passes before a portal opens on it.
#include "defences/portal_disabler.h"

#include "construction/structure_light.h"
#include "defences/turret.h"
#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "hud/info_box.h"
#include "hud/info_box_buttons.h"
#include "hud/selectable.h"

namespace game {
namespace {

// Keeps portals from opening near a disabler: portal_spot_shut finds the disabler nearest to a
// spot and compares the distance with that one's disableRange. The range is counted in cells and
// turned into pixels by kCell where it is used. Upgrades widen it, and draw shows it as a square
// while the info box is open. Nothing is stored per spot, so an upgrade or a fall counts from the
// next call on.
constexpr double kCell = 32;
constexpr double kReachWithout = 5;  ///< cells, measured from a point no map holds
constexpr double kSquareAlpha = 0.33;
constexpr double kMoreReach = 5;  ///< cells each upgrade adds

}  // namespace

void obj_PortalDisabler::create() {
  obj_PlayerBuilding::create();
  hasShadow = 1;
  shadSize = 6;
  image_speed = 0.25;
  // The health bar and the lamp below are placed from x and y, so the snap has to come first.
  move_snap(kCell, kCell);
  maxLevel = 4;
  upgradeGoldCost = 300;
  upgradeWoodCost = 150;
  targetPriority = 10;
  disableRange = 10;
  startHealth = 50;
  hp = startHealth;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  title = "Portal Disabler";
  desc = "Prevents demon portals from opening in adjacent tiles.";
  light = make_turret_lamp(x + sprite_width() / 2, y + sprite_height() / 2);
  eng::set(infoBox, &obj_SelectedInfoBox::upgradeText,
           std::string("Upgrade to disable portals in a larger region (U)"));
  scr_spawn_common_infobox_buttons(*this, infoBox, false, false, true, true);
}

void obj_PortalDisabler::upgrade() {
  // Must run before the sprite is chosen, since the loop below reads the new level: level 2 takes
  // the first name, level 4 the last.
  level_up(1.5, true);
  // Starting from 10 cells, three upgrades give 15, 20 and 25.
  disableRange += kMoreReach;
  const char* sprites[] = {"spr_PortalDisablerUpgraded", "spr_PortalDisablerUpgraded2",
                           "spr_PortalDisablerUpgraded3"};
  for (int l = 2; l <= 4; ++l)
    if (eng::real_eq(level, l)) sprite_index = eng::asset_get_index(sprites[l - 2]);
}

void obj_PortalDisabler::step() {
  obj_PlayerBuilding::step();
  if (hp <= 0) instance_destroy();
}

void obj_PortalDisabler::draw() {
  if (eng::get(infoBox, &eng::Instance::visible, false)) {
    const double reach = kCell * disableRange;
    // The far sides add the disabler's own cell: at 10 cells the square is 320 + 32 + 320 = 672
    // pixels wide.
    const double x1 = x - reach, y1 = y - reach, x2 = x + reach + kCell, y2 = y + reach + kCell;
    eng::draw_set_alpha(kSquareAlpha);
    eng::draw_set_colour(eng::c_blue);
    eng::draw_rectangle(x1, y1, x2, y2, false);
    eng::draw_set_colour(eng::c_black);
    eng::draw_rectangle(x1, y1, x2, y2, true);
    // Restored before draw_self, or the disabler itself would be drawn at a third of its opacity.
    eng::draw_set_alpha(1);
  }
  draw_self();
}

// A building-objective plot keeps its own count of the disablers on it, so a disabler's fall
// takes nothing off that count itself.
void obj_PortalDisabler::destroy() {
  obj_PlayerBuilding::destroy();
  // The lamp made in create is a separate instance and has to be removed along with the building.
  remove_structure_light(light);
}

bool portal_spot_shut(double x, double y) {
  const double cx = x + kCell / 2, cy = y + kCell / 2;
  // Stands in for the distance when there is no disabler: the room's width plus height, normally
  // far beyond the 5 cells (160 pixels) it is compared with, so the spot stays open.
  double distance = eng::room_width + eng::room_height;
  double reach = kReachWithout;
  const eng::InstanceId nearest =
      eng::instance_nearest(cx, cy, eng::object_index_of<obj_PortalDisabler>());
  if (const auto* d = eng::as<obj_PortalDisabler>(nearest)) {
    distance = eng::point_distance(d->x, d->y, cx, cy);
    reach = d->disableRange;
  }
  // A distance equal to the reach still shuts the spot. With a range of 10 the limit is 320
  // pixels: a spot 9 cells to the right in the same row has its centre about 304 away and is shut,
  // one 10 cells to the right about 336 away and is open.
  return !(distance > kCell * reach);
}

}  // namespace game
