// Experience and levels.
#include "settlers/experience.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math.h"
#include "engine/runtime.h"
#include "settlers/player_npc.h"

namespace game {
namespace {

/// XP to leave each level, from level 0.
constexpr std::array<double, 6> kXpToLeave = {0, 750, 1800, 3500, 6000, 10000};
/// What each level adds to the yield multiplier.
constexpr double kGatherModPerLevel = 0.2;

}  // namespace

double scr_npc_get_xp_for_level(double level) {
  const double whole = std::trunc(level);
  // The check comes after truncation, so 5.99 reads entry 5 and gives 10000, while 6 is outside
  // the table and gives 0.
  if (whole < 0 || whole >= static_cast<double>(kXpToLeave.size())) return 0;
  return kXpToLeave[static_cast<std::size_t>(whole)];
}

double scr_npc_attempt_level_up(eng::InstanceId unit) {
  const auto* u = eng::as<obj_PlayerNPC>(unit);
  return u && eng::real_ge(u->xp, u->xpToLevel) ? 1 : 0;
}

double scr_npc_level_up(eng::InstanceId unit) {
  auto* u = eng::as<obj_PlayerNPC>(unit);
  if (!u || !eng::real_lt(u->level, u->maxLevel)) return 0;
  u->level += 1;
  const double passed = scr_npc_get_xp_for_level(u->level - 1);
  // Leaving level 1 with 1600 XP keeps max(750, 850) = 850; with 760 it keeps max(750, 10) = 750.
  u->xp = std::max(passed, u->xp - passed);
  u->xpToLevel = scr_npc_get_xp_for_level(u->level);
  u->gatherMod += kGatherModPerLevel;
  return 1;
}

double scr_npc_award_xp(eng::InstanceId unit, double amount) {
  auto* u = eng::as<obj_PlayerNPC>(unit);
  if (!u) return 0;
  if (eng::real_lt(u->level, u->maxLevel)) u->xp += amount;
  // One check and no loop: 4000 XP at level 1 becomes 3250 at level 2, already past 1800, and the
  // next level waits for another award.
  if (eng::is_true(scr_npc_attempt_level_up(unit))) scr_npc_level_up(unit);
  return 0;
}

}  // namespace game
