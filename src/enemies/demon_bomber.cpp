// The older demon bomber: a bio pulse around itself every three seconds while the commander or a
// friendly unit is near, and a short fade when it dies.
#include <cmath>

#include "enemies/older_enemies.h"
#include "engine/assets.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/sound.h"
#include "hud/info_box.h"
#include "player/area_effects.h"
#include "player/player.h"
#include "settlers/player_npc.h"
#include "soldiers/soldiers.h"

namespace game {
namespace {
constexpr double kCheckSeconds = 3;
constexpr double kTailFrames = 21;   ///< the tail counter runs 0 to 20
constexpr double kTailSlowdown = 3;  ///< counter steps per tail frame
constexpr double kGoneAt = 15;       ///< it is destroyed half way through its fade
}  // namespace

void obj_Bomber::events(eng::EventTable<obj_Bomber>& t) {
  t.alarm(0, &obj_Bomber::growl);
  t.alarm(1, &obj_Bomber::pulse_check);
  t.alarm(2, &obj_Bomber::change_path);
  t.collision<obj_PlayerSoldier>(&obj_Bomber::met_soldier);
}

void obj_Bomber::create() {
  obj_Demon::create();
  headImage = 0;
  bodyImage = 1;
  headFallDir = 0;
  tail_index = 0;
  maxRadius = 128;
  alarm[1] = eng::room_speed * kCheckSeconds;
  scr_setup_enemy(*this, 30, 1, 30, true);
  considerWalls = 3;  // it always plans through the player's walls
  title = "Demon Bomber";
  desc = "Kamakazee demon infantry";
  eng::set(infoBox, &obj_SelectedInfoBox::spriteCentered, 1.0);
  faction = 1;
  class_ = 0;
}

void obj_Bomber::destroy() {
  obj_Demon::destroy();
  leave_battalion();
}

// It checks on, dying or not, as long as it exists; several units near still make one pulse.
void obj_Bomber::pulse_check() {
  inRange = 0;
  const auto near = [&](eng::Instance& unit) {
    if (distance_to_object(unit.id) <= maxRadius) inRange = 1;
  };
  eng::each<obj_Player>(near);
  eng::each<obj_PlayerNPC>(near);
  if (eng::is_true(inRange)) {
    if (auto* pulse = eng::as<obj_BioPulse>(eng::instance_create<obj_BioPulse>(x, y)))
      pulse->maxRadius = maxRadius;
  }
  alarm[1] = eng::room_speed * kCheckSeconds;
}

void obj_Bomber::step() {
  if (may_act()) {
    tail_index += 1;
    if (tail_index >= kTailFrames) tail_index = 0;
    rank_if_target_gone();
    if (hp < 1) {
      if (first_dying_step()) {
        lose_head();
        pay_gold();
        scr_demon_death_sound();
      }
      dying_step();
    } else {
      walk();
    }
    if (deathTimer <= kGoneAt) instance_destroy();
  }
  obj_Demon::step();
}

void obj_Bomber::draw() {
  image_angle = direction;
  const eng::AssetIndex tail = eng::asset_get_index("spr_BomberTail");
  const double tailFrame = std::floor(tail_index / kTailSlowdown);
  draw_shadow(sprite_index, bodyImage);
  draw_shadow(tail, tailFrame);
  draw_plain(tail, tailFrame);
  draw_plain(sprite_index, bodyImage);
  draw_head(sprite_index, headImage);
}

}  // namespace game
