// The older Zezeru warrior: walks with its battalion and swings its axe while it stands, touches
// a structure or is near its target.
#include "construction/structure.h"
#include "enemies/battalion_membership.h"
#include "enemies/older_enemies.h"
#include "engine/assets.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/sound.h"
#include "hud/info_box.h"

namespace game {
namespace {
constexpr double kAttackReach = 32;  ///< pixels to its target's box: it swings nearer than this
constexpr double kAnimation = 1.5;
constexpr double kStartFrameRoll = 2;
// The death animation plays three quarters of its frames, less two steps.
constexpr double kDeathPlayed = 0.75, kDeathShortBy = 2;

eng::AssetIndex walk_sprite() {
  return eng::asset_get_index("spr_ZezeruMeleeWalk");
}
}  // namespace

void obj_ZezeruMelee::events(eng::EventTable<obj_ZezeruMelee>& t) {
  t.alarm(0, &obj_ZezeruMelee::growl);
  t.alarm(2, &obj_ZezeruMelee::change_path);
  t.alarm(6, &obj_ZezeruMelee::fall);
  t.collision<obj_Structure>(&obj_ZezeruMelee::touched_structure_swinging);
}

void obj_ZezeruMelee::create() {
  obj_Enemy::create();
  headImage = eng::round(eng::random(kStartFrameRoll));  // each walk cycle starts elsewhere
  scr_setup_enemy(*this, 15, 3, 10, false);
  title = "Zezeru Warrior";
  desc = "Axe-wielding Zezeru infantry";
  eng::set(infoBox, &obj_SelectedInfoBox::spriteCentered, 1.0);
  image_speed = kAnimation;
  animationImageSpeed = kAnimation;
  faction = 2;
  class_ = 0;
}

void obj_ZezeruMelee::destroy() {
  obj_Enemy::destroy();
  path_end();
}

void obj_ZezeruMelee::show_attack() {
  const eng::AssetIndex attack = eng::asset_get_index("spr_ZezeruMeleeAttack");
  if (sprite_index == attack) return;
  sprite_index = attack;
  image_index = 0;
}

void obj_ZezeruMelee::step() {
  if (may_act()) {
    rank_if_target_gone();
    if (hp < 1) {
      if (first_dying_step()) {
        const eng::AssetIndex death = eng::asset_get_index("spr_ZezeruMeleeDeath");
        sprite_index = death;
        image_index = 0;
        alarm[6] = eng::sprite_get_number(death) * kDeathPlayed - kDeathShortBy;
        bleed();
        pay_gold();
        scr_zezeru_death_sound();
        scr_remove_from_battalion(id, battalion);  // it leaves as soon as it begins to die
      }
      dying_step(false);
    } else {
      walk();
    }
    if (hp > 0 &&
        (eng::real_eq(moveSpeed, 0) || distance_to_object(target) < kAttackReach) &&
        global.Health > 0) {
      show_attack();
    } else if (hp > 0 && sprite_index != walk_sprite()) {
      sprite_index = walk_sprite();
      image_index = 0;
    }
  }
  obj_Enemy::step();
}

// Dying or not: a dying warrior that touches a structure swings on until it falls.
void obj_ZezeruMelee::touched_structure_swinging(obj_Structure& structure) {
  show_attack();
  touched_structure(structure);
}

void obj_ZezeruMelee::draw() {
  image_angle = direction;
  draw_shadow(sprite_index, image_index);
  draw_plain(sprite_index, image_index);
}

}  // namespace game
