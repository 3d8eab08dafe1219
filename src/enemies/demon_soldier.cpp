// The older demon soldier: walks with its battalion, wears down what it touches, and dies
// headless.
#include "enemies/older_enemies.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/sound.h"
#include "hud/info_box.h"

namespace game {
namespace {
constexpr double kFacingJitter = 10;  ///< degrees: the drawn facing wobbles by half of it each way
}  // namespace

void obj_Soldier::events(eng::EventTable<obj_Soldier>& t) {
  t.alarm(0, &obj_Soldier::growl);
  t.alarm(2, &obj_Soldier::change_path);
}

void obj_Soldier::create() {
  obj_Demon::create();
  headImage = 0;
  bodyImage = 1;
  headFallDir = 0;
  scr_setup_enemy(*this, 15, 3, 10, false);
  title = "Demon Soldier";
  desc = "Demonic infantry unit";
  eng::set(infoBox, &obj_SelectedInfoBox::spriteCentered, 1.0);
  faction = 1;
  class_ = 0;
}

void obj_Soldier::destroy() {
  obj_Demon::destroy();
  leave_battalion();
}

void obj_Soldier::step() {
  if (may_act()) {
    rank_if_target_gone();
    if (hp < 1) {
      if (first_dying_step()) {
        bleed();
        lose_head();
        pay_gold();
        scr_demon_death_sound();
      }
      dying_step();
    } else {
      walk();
    }
    if (deathTimer <= 0) instance_destroy();
  }
  obj_Demon::step();
}

void obj_Soldier::draw() {
  image_angle = direction + eng::random(kFacingJitter) - kFacingJitter / 2;
  draw_body_and_head(sprite_index, bodyImage, sprite_index, headImage);
}

}  // namespace game
