// Battalion recipes.
#include "enemies/battalion_recipes.h"

namespace game {

// Stand-in: the recipes come with the enemy battalions; until then nothing is raised.
eng::InstanceId scr_create_demon_battalion(double /*x*/, double /*y*/, double /*batChoice*/) {
  return eng::noone;
}

eng::InstanceId scr_create_zezeru_battalion(double /*x*/, double /*y*/, double /*batChoice*/,
                                            bool /*attacking*/, bool /*forceDifficultSpawn*/) {
  return eng::noone;
}

eng::InstanceId scr_create_deep_dweller_battalion(double /*x*/, double /*y*/,
                                                  double /*batChoice*/) {
  return eng::noone;
}

void scr_spawn_zezeru() {}

void scr_schedule_first_zezeru_attack(double /*delay*/) {}

}  // namespace game
