// The searchlight.
#include "defences/searchlight.h"

#include "defences/turret.h"
#include "enemies/enemy.h"
#include "engine/colour.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/instance_helpers.h"
#include "hud/info_box.h"
#include "hud/info_box_buttons.h"
#include "hud/selectable.h"
#include "lighting/searchlight_beam.h"

namespace game {
namespace {

constexpr double kTargetPriority = 10;  // enemies go for it first

}  // namespace

void obj_Searchlight::events(eng::EventTable<obj_Searchlight>& t) {
  t.alarm(0, &obj_Searchlight::make_beam);
}

void obj_Searchlight::create() {
  obj_PlayerBuilding::create();
  hasShadow = 1;
  shadSize = 10;
  towerDir = eng::irandom(360);
  towerSpeed = 2;
  range = 500;
  image_speed = 0;
  // Snap first, then shift by half a cell to reach the middle: (650, 330) snaps to (640, 320) and
  // ends at (656, 336). The health bar below is placed from the result.
  move_snap(32, 32);
  x = x + 16;
  y = y + 16;
  originAtCenter = 1;
  targetPriority = kTargetPriority;
  startHealth = 50;
  hp = startHealth;
  scr_update_healthbar(*this, x, y - sprite_height() / 2, sprite_width(), sprite_height());
  title = "Searchlight";
  desc = "Focuses light on nearby enemies";
  eng::set(infoBox, &obj_SelectedInfoBox::spriteCentered, 1.0);
  scr_spawn_common_infobox_buttons(*this, infoBox, false, false, false, true);
  // There is no beam until alarm 0 runs a step later; a searchlight destroyed before that has no
  // light to remove.
  light = eng::noone;
  alarm[0] = 1;
}

void obj_Searchlight::make_beam() {
  light = eng::instance_create<obj_SearchlightLight>(x, y);
  // The beam finds its searchlight through this id and takes its position and angle from it.
  eng::set(light, &obj_SearchlightLight::owner, id);
}

void obj_Searchlight::step() {
  obj_PlayerBuilding::step();
  if (hp <= 0) instance_destroy();
  // The nearest enemy is picked by origin, but the reach below is measured between boxes and is
  // strict: 499 pixels turns the head, 500 leaves it sweeping.
  const eng::InstanceId target =
      instance_nearest_within(*this, eng::object_index_of<obj_GenericEnemy>(), range);
  const eng::Instance* t = eng::as<eng::Instance>(target);
  if (t && distance_to_object(target) < range)
    towerDir = eng::point_direction(x, y, t->x, t->y);
  else
    towerDir += towerSpeed;
  // The beam copies image_angle, so it has to follow the head in every step.
  image_angle = towerDir;
}

void obj_Searchlight::draw() {
  draw_range_disc(*this, range);
  // The base is drawn at angle 0 because image_angle turns with the head.
  eng::draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, eng::c_white, 1);
  eng::draw_sprite_ext(sprite_index, 1, x, y, image_xscale, image_yscale, towerDir, eng::c_white, 1);
}

void obj_Searchlight::destroy() {
  obj_PlayerBuilding::destroy();
  remove_structure_light(light);
}

}  // namespace game
