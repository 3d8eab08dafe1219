// Fences, bodies and skeletons.
#include "world/remains.h"

#include "engine/assets.h"
#include "engine/random.h"

namespace game {
namespace {

/// The sprite of a roll of irandom(3): the third for 2 and 3.
eng::AssetIndex one_of(const char* first, const char* second, const char* third) {
  // The bound is inclusive, so there are four equally likely rolls and the third sprite takes half
  // of them.
  const double r = eng::irandom(3);
  return eng::asset_get_index(r == 0 ? first : r == 1 ? second : third);
}

}  // namespace

void LowRemains::create() {
  // The base Create runs first because it sets shadow defaults of its own; run last, it would
  // overwrite the two values below.
  obj_Shadowable::create();
  hasShadow = 1;
  shadSize = m_shadow;
}

void obj_SkeletonHuman::create() {
  LowRemains::create();
  image_speed = 0;
}

void Corpse::create() { lie_down(); }

void Corpse::lie_down() {
  image_speed = 0;
  image_angle = eng::irandom(360);
  image_index = image_number() - 1;
}

void obj_ZezeruCorpse::create() {
  // The sprite must be chosen before lie_down, which takes its frame from the current sprite's
  // length.
  sprite_index = one_of("spr_ZezeruMeleeDeath", "spr_ZezeruRangedDie", "spr_ZezeruShamanDie");
  lie_down();
}

void obj_DemonCorpse::create() {
  sprite_index = one_of("spr_DemonSoldierDeath", "spr_DemonBiopulserDie", "spr_DemonRangerDie");
  lie_down();
}

}  // namespace game
