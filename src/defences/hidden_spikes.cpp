// The hidden spikes.
#include "defences/hidden_spikes.h"

#include "enemies/enemy.h"
#include "engine/collision.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "hud/info_box_buttons.h"
#include "hud/selectable.h"
#include "render/building_collapse.h"

namespace game {

void obj_HiddenSpikes::create() {
  obj_Structure::create();
  hasShadow = 0;
  image_speed = 0;
  startHealth = 50;
  hp = startHealth;
  move_snap(32, 32);
  isSprung = 0;
  initialDamage = 20;
  springRange = 5;
  springCheckRate = eng::room_speed / 4;
  alarm[0] = springCheckRate;
  scr_update_healthbar(*this, x + sprite_width() / 2, y, sprite_width(), sprite_height());
  title = "Hidden Spikes";
  desc = "Spike trap that deals heavy damage to unsuspecting enemy units";
  targetPriority = 0.0001;
  scr_spawn_common_infobox_buttons(*this, infoBox, false, false, false, true);
}

void obj_HiddenSpikes::step() {
  obj_Structure::step();
  if (hp <= 0) instance_destroy();
}

// Every enemy in reach at the check is struck, each strike with its own burst of dust; what
// follows for an enemy left without hit points is its own business.
void obj_HiddenSpikes::spring_check() {
  if (!eng::is_true(isSprung)) {
    // Only the enemies round the trap are looked at, in the order a pass over all would meet them.
    for (eng::Instance* near :
         eng::instances_within(*this, springRange, eng::object_index_of<obj_GenericEnemy>())) {
      auto* enemy = dynamic_cast<obj_GenericEnemy*>(near);
      if (!enemy) continue;
      enemy->hp -= initialDamage;
      isSprung = 1;
      image_index = 1;
      eng::instance_create<obj_PSystemBuildingCollapse>(x + sprite_width() / 2,
                                                        y + sprite_height() / 2);
    }
  }
  alarm[0] = springCheckRate;
}

}  // namespace game
