// The town shelter.
#include "construction/rubble.h"
#include "construction/structure_light.h"
#include "economy/hubs.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "hud/info_box.h"
#include "hud/info_box_buttons.h"
#include "hud/selectable.h"

namespace game {

namespace {

// Builds the shelter with everything it owns and takes it all down again. create() makes the light
// dark and sets alarm 0, which turns it on a step later; it also puts four towers to sleep and
// keeps their ids in `turretList`, where upgrade() finds them to wake them. Falling and leaving
// the room both end in remove_owned(). The wider hall runs the same create() and then overrides
// its strength and its top level.
constexpr double kLightFog = 0.5;
/// The towers' places from the hall's corner, the same on the wider hall.
constexpr double kTowerSpots[4][2] = {{10, 9}, {74, 9}, {10, 76}, {74, 76}};

}  // namespace

void obj_TownHall::events(eng::EventTable<obj_TownHall>& t) {
  t.alarm(0, &obj_TownHall::light_up);
}

void obj_TownHall::create() {
  obj_PlayerStructure::create();
  hasShadow = 1;
  shadSize = 15;
  maxLevel = 2;
  // Snapping comes before the light, health bar, blocker and towers are placed, since all of them
  // take their position from x and y. Snapped later, the hall would move away from them.
  move_snap(32, 32);
  targetPriority = 7;
  light = make_structure_light(*this, kLightFog, false);
  alarm[0] = 1;
  occupancy = 0;
  startHealth = hp = 500;
  image_speed = 0.067;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  title = "Town Shelter";
  desc = "Sanctuary for workers";
  buildingBlocker =
      eng::instance_create<obj_BuildingBlocker>(x + sprite_width() / 3, y + sprite_height());
  turretList = eng::ds_list_create();
  const eng::ObjectIndex tower = eng::objects().find("obj_ShelterTower");
  for (const auto& spot : kTowerSpots)
    eng::ds_list_add(turretList, eng::instance_create(x + spot[0], y + spot[1], tower));
  // A sleeping tower drops out of ordinary lookups and counts, so this list is what still leads to
  // it.
  for (int i = 0; i < eng::ds_list_size(turretList); ++i)
    eng::instance_deactivate_object(
        static_cast<eng::InstanceId>(eng::ds_list_find_value(turretList, i).real()));
  upgradeGoldCost = 200;
  upgradeWoodCost = 500;
  if (auto* box = eng::as<obj_SelectedInfoBox>(infoBox))
    box->upgradeText = "Adds pulsers to corners (U)";
  scr_spawn_common_infobox_buttons(*this, infoBox, false, false, true, true);
}

void obj_TownHall::upgrade() {
  level_up(2, true);
  // The towers and the new picture belong to level 2 alone; at another level only the level_up()
  // above takes effect.
  if (!eng::real_eq(level, 2)) return;
  sprite_index = eng::asset_get_index("spr_TownHallUpgraded");
  desc = "Improved and armed town hall";
  for (int i = 0; i < eng::ds_list_size(turretList); ++i)
    eng::instance_activate_object(
        static_cast<eng::InstanceId>(eng::ds_list_find_value(turretList, i).real()));
}

void obj_TownHall::light_up() {
  set_structure_light(light, true);
}

void obj_TownHall::step() {
  obj_PlayerStructure::step();
  if (hp <= 0) instance_destroy();
}

void obj_TownHall::destroy() {
  remove_owned();
  obj_PlayerStructure::destroy();
}

void obj_TownHall::remove_owned() {
  remove_structure_light(light);
  if (buildingBlocker != eng::noone) eng::instance_destroy(buildingBlocker);
  destroy_listed_instances(turretList);
}

void obj_TownHallRiverwatch::create() {
  // Must run first, because it sets 500 hit points and a top level of 2, which the lines below
  // replace.
  obj_TownHall::create();
  startHealth = hp = 1000;
  // It has no upgrade of its own, so its box sells none.
  maxLevel = level;
  scr_spawn_common_infobox_buttons(*this, infoBox, false, false, false, true);
}

}  // namespace game
