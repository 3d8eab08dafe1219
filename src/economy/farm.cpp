// Farms.
#include "economy/farm.h"

#include <algorithm>

#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "player/player.h"

namespace game {
namespace {

constexpr double kRipe = 4;  ///< the last growth picture
/// Steps a reaped field lies fallow before its crop starts again.
constexpr double kFallowSteps = 1800;

}  // namespace

void obj_Farm::events(eng::EventTable<obj_Farm>& t) {
  t.alarm(0, &obj_Farm::grow);
  t.user_event(0, &obj_Farm::after_stroke);
}

void obj_Farm::create() {
  obj_PlayerStructure::create();
  growRate = global.instantFarm > 0.5 ? eng::room_speed * 5 : eng::room_speed * 60;
  image_speed = 0;
  image_index = 0;
  alarm[0] = growRate / kRipe;
}

void obj_Farm::grow() {
  image_index = std::min(image_index + 1, kRipe);
  if (eng::real_lt(image_index, kRipe)) {
    alarm[0] = growRate / kRipe;
    return;
  }
  isThresked = 0;
  isTargeted = 0;
  beingThresked = 0;
}

void obj_Farm::after_stroke() {
  if (eng::real_gt(foodBank, 0)) return;
  alarm[0] = kFallowSteps;
  image_index = 0;
  beingThresked = 0;
  isThresked = 1;
  foodBank = maxFoodBank;
  if (auto* p = eng::first<obj_Player>(); p && p->target == id) p->gathering = 0;
}

}  // namespace game
