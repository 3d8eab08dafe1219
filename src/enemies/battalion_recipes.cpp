// Battalion recipes: which kinds and how many make up each battalion of a faction.
#include "enemies/battalion_recipes.h"

#include <cmath>
#include <vector>

#include "enemies/battalion.h"
#include "enemies/spawning.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "game/globals.h"

namespace game {
namespace {

enum class Flag { None, Solo, Scout, ThroughWalls };

struct Recipe {
  std::vector<double> choices;  ///< the recipe numbers that give this make-up
  std::vector<double> kinds;    ///< members in the order they are spawned
  Flag flag = Flag::None;
  double fromLevel = 0;    ///< the first `Level` at which it may be raised
  bool forceable = false;  ///< the Zezeru's forced spawn waives `fromLevel`
};

const std::vector<Recipe> kZezeruRecipes = {
    {{0}, {8, 8, 8, 8}},
    {{1}, {10, 10, 10, 10, 10}},
    {{2}, {8, 8, 8, 9}},
    {{3}, {10, 10, 10, 9}},
    {{4}, {8, 8, 10, 10, 9, 11}, Flag::None, 5, true},
    {{5}, {7}, Flag::Solo, 7, true},
    {{6}, {8, 8, 8}, Flag::Scout},
    {{7}, {8, 8}},
    {{8}, {8, 10, 8, 10}},
    {{9}, {8, 8, 8, 8, 9}},
};

const std::vector<Recipe> kDemonRecipes = {
    {{0, 1}, {4, 4, 6}},
    {{2, 3}, {1, 1}, Flag::ThroughWalls},
    {{4, 5}, {4, 4, 6, 6}, Flag::ThroughWalls},
    {{6}, {2}, Flag::None, 2},
    {{7, 8, 10, 11}, {4, 4, 4}},
    {{9}, {0}, Flag::Solo},
};

const std::vector<Recipe> kDeepDwellerRecipes = {{{0}, {17, 17, 17}}};

/// The recipe of a number, its fraction cut toward zero; null for a number without one.
const Recipe* find_recipe(const std::vector<Recipe>& recipes, double batChoice) {
  const double choice = std::trunc(batChoice);
  for (const Recipe& r : recipes)
    for (double c : r.choices)
      if (eng::real_eq(c, choice)) return &r;
  return nullptr;
}

bool allowed_now(const Recipe& r, bool forced) {
  return global.Level >= r.fromLevel || (r.forceable && forced);
}

/// A new battalion at the room origin; it moves to its leader at its first alarm.
eng::InstanceId new_battalion() {
  return eng::instance_create<obj_Battalion>(0, 0);
}

/// The members first, then the flags.
void fill(eng::InstanceId battalion, const Recipe& r, double x, double y) {
  for (double kind : r.kinds) scr_spawn_enemy(x, y, battalion, kind);
  auto* bat = eng::as<obj_Battalion>(battalion);
  if (!bat) return;
  if (r.flag == Flag::Solo) bat->soloUnit = true;
  if (r.flag == Flag::Scout) bat->isScout = true;
  if (r.flag == Flag::ThroughWalls) bat->dontAttackWalls = false;
}

}  // namespace

eng::InstanceId scr_create_zezeru_battalion(double x, double y, double batChoice, bool attacking,
                                            bool forceDifficultSpawn) {
  // The random make-up is drawn even when the caller names one, as every battalion always has.
  double choice = eng::irandom(6);
  if (eng::real_ne(batChoice, -1) && eng::real_ne(batChoice, eng::noone)) choice = batChoice;
  const eng::ObjectIndex controller = eng::objects().find("obj_ZezeruController");
  if (eng::get(controller, &ZezeruBattalionOrders::newBattalionsAttack) > 0.5) attacking = true;
  const eng::InstanceId bat = new_battalion();
  eng::set(bat, &obj_Battalion::state, attacking ? 1.0 : 0.0);
  const Recipe* r = find_recipe(kZezeruRecipes, choice);
  // A battalion too strong for the day is replaced by a recipe 0 that attacks as this one would
  // have; the first stays empty and removes itself within a second.
  if (r && !allowed_now(*r, forceDifficultSpawn))
    return scr_create_zezeru_battalion(x, y, 0, attacking);
  if (r) fill(bat, *r, x, y);
  return bat;
}

eng::InstanceId scr_create_demon_battalion(double x, double y, std::optional<double> batChoice) {
  double choice = eng::irandom(9);
  if (batChoice) choice = *batChoice;
  const eng::InstanceId bat = new_battalion();
  const Recipe* r = find_recipe(kDemonRecipes, choice);
  if (r && !allowed_now(*r, false)) return scr_create_demon_battalion(x, y, 0);
  if (r) fill(bat, *r, x, y);
  return bat;
}

eng::InstanceId scr_create_deep_dweller_battalion(double x, double y, double batChoice) {
  const eng::InstanceId bat = new_battalion();
  if (const Recipe* r = find_recipe(kDeepDwellerRecipes, batChoice)) fill(bat, *r, x, y);
  return bat;
}

void scr_spawn_zezeru() {
  eng::with(eng::objects().find("obj_ZezeruHut"), [](eng::Instance& hut) {
    scr_create_zezeru_battalion(hut.x + hut.sprite_width() / 2, hut.y + hut.sprite_height());
  });
}

void scr_schedule_first_zezeru_attack(double delay) {
  eng::with(eng::objects().find("obj_ZezeruController"),
            [delay](eng::Instance& z) { z.alarm[1] = delay; });
}

}  // namespace game
