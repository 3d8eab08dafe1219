// Berry bushes: the commander's order, picked clean after the last stroke, and the new crop.
#include "world/berry_bush.h"

#include "engine/assets.h"
#include "engine/gfx.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "player/player.h"
#include "world/gathering.h"

namespace game {
namespace {

constexpr double kPickingMode = 4;
constexpr double kCrop = 60;          // food of a full bush
constexpr double kRegrowSeconds = 60;
constexpr double kEdge = 32;          // pixels a bush may stand beyond the room
constexpr double kSnowBiome = 1;
constexpr double kSnowFrames = 2;     // the snow frames follow the grassland pair

}  // namespace

void obj_BerryBush::events(eng::EventTable<obj_BerryBush>& t) {
  t.alarm(0, &obj_BerryBush::bear_again);
  t.user_event(0, &obj_BerryBush::after_stroke);
}

// In biome 1 the bearing frame is 2, so after_stroke() shows 2 + 1 = 3 for a bare bush; other
// biomes give 0 and 1.
double obj_BerryBush::bearing_frame() const {
  const double biome = eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::biome, 0.0);
  return eng::real_eq(biome, kSnowBiome) ? kSnowFrames : 0;
}

void obj_BerryBush::create() {
  obj_Barrier::create();
  hasShadow = 1;
  shadSize = 7;
  isThresked = 0;
  image_speed = 0;
  foodBank = kCrop;
  foodGive = 5;
  beingThresked = 0;
  canThresk = 1;
  isTargeted = 0;
  regrowSpeed = eng::room_speed * kRegrowSeconds;
  // irandom(6) yields 0 to 6, so the shift is -3 to 3. It is rolled once here and kept, because
  // draw() reads it anew on each call and a fresh roll there would make the bush shake.
  xOffset = eng::irandom(6) - 3;
  yOffset = eng::irandom(6) - 3;
  // The comparisons are strict: a bush at x = -32 stays, one at -33 goes.
  if (eng::real_lt(x, -kEdge) || eng::real_gt(x, eng::room_width + kEdge) ||
      eng::real_lt(y, -kEdge) || eng::real_gt(y, eng::room_height + kEdge)) {
    instance_destroy();
    return;
  }
  if (eng::real_gt(bearing_frame(), 0)) image_index = bearing_frame();
}

void obj_BerryBush::right_released() {
  if (!eng::is_true(isThresked) && eng::is_true(scr_player_in_range_to_thresk(id))) {
    // A click on a bush already being picked does nothing, not even the sound; a bare or distant
    // one falls through to the too-far sound.
    if (!eng::is_true(beingThresked))
      scr_set_player_resource_target(id, eng::asset_get_index("spr_PlayerGathering"),
                                     kPickingMode);
    return;
  }
  scr_player_is_too_far();
}

void obj_BerryBush::left_released() {
  if (eng::is_true(eng::get(eng::object_index_of<obj_Player>(), &obj_Player::buildDelete, 0.0)))
    instance_destroy();
}

void obj_BerryBush::after_stroke() {
  // Food left means more strokes to come. From 60 at 5 a stroke, the twelfth brings the bank to 0
  // and passes this line.
  if (eng::real_gt(foodBank, 0)) return;
  isThresked = 1;
  beingThresked = 0;
  foodBank = kCrop;  // the next crop waits for alarm 0
  alarm[0] = regrowSpeed;
  isTargeted = 0;
  // The commander is released only if this bush is his target; if he has turned to something else,
  // his mode and sprite stay.
  if (obj_Player* p = commander(); p && p->target == id) {
    set_player_mode(0);
    p->sprite_index = p->sprite_walking;
    p->image_speed = 0;
  }
  image_index = bearing_frame() + 1;
}

void obj_BerryBush::bear_again() {
  isThresked = 0;
  image_index = bearing_frame();
}

void obj_BerryBush::draw() {
  eng::draw_sprite(sprite_index, image_index, x + xOffset, y + yOffset);
}

}  // namespace game
