// The events of "East We March". Each adds one bonus objective to every objective panel (there is
// one in a play room, none elsewhere) with the same reward; the lines and the pane come whether
// or not a panel stands.
#include "missions/mission_p03m01_events.h"

#include <string>
#include <vector>

#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "missions/mission_script.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"

namespace game {

namespace {

constexpr double kBonusGold = 1000, kBonusWood = 1000, kBonusFood = 500;

/// The bonus objective of `type`, its threshold set by `threshold`, shown with `hint`.
template <class SetThreshold>
void add_bonus(double type, SetThreshold threshold, const char* hint) {
  eng::each<obj_ObjectivePanel>([&](obj_ObjectivePanel& panel) {
    auto& bonus = new_bonus_objective(panel, type);
    threshold(bonus);
    bonus.isHidden = 0;
    bonus.goldReward = kBonusGold;
    bonus.woodReward = kBonusWood;
    bonus.foodReward = kBonusFood;
    bonus.hint = std::string(hint);
    bonus.desc = bonus.hint;
  });
}

}  // namespace

double scr_P03M01_bandit_camp() {
  add_bonus(
      kObjDestination, [](obj_ObjectiveUnit& o) { o.destination = 4; }, "Find the bandit camp.");
  return 0;
}

double scr_P03M01_teleporters() {
  // The hint asks for three; the one already standing at the start camp meets it.
  add_bonus(
      kObjBuild, [](obj_ObjectiveUnit& o) { o.minTeleporters = 1; },
      "Build three teleporters to quickly travel between sites.");
  say("Elswerth: This looks like a good location to build the second portal disabler.",
      "elswerth", "sfx_P03M01_009");
  say("Kestermole: These camps are pretty spread out.  How are we supposed to defend them all?",
      "kestermole", "sfx_P03M01_010");
  say("Elswerth: If we build Teleporters we can quickly move our soldiers between camps.",
      "elswerth", "sfx_P03M01_011");
  // The pane waits for the three lines to be spoken.
  tutorial(
      "In addition to saving you when you are close to death, teleporters can be used to create "
      "a transit network.  Right click on a teleporter to travel to a teleporter of matching "
      "color.  Colors can be set from the teleporter infobox.",
      "spr_Teleporter", 5 * eng::room_speed,
      clips_steps({"sfx_P03M01_009", "sfx_P03M01_010", "sfx_P03M01_011"}));
  return 0;
}

double scr_P03M01_defenses() {
  // Walls standing when the mission began do not count.
  add_bonus(
      kObjBuild, [](obj_ObjectiveUnit& o) { o.minWalls = 6; },
      "Build some defenses around the portal disabler.");
  say("Elswerth: We should build some defenses around the portal disabler.", "elswerth",
      "sfx_P03M01_007");
  say("Kestermole: We can never be too careful.", "kestermole", "sfx_P03M01_008");
  return 0;
}

void register_mission_p03m01_events() {
  const auto as_script = [](double (*script)()) {
    return [script](const std::vector<eng::Value>&) { return eng::Value(script()); };
  };
  eng::script_register("scr_P03M01_bandit_camp", as_script(scr_P03M01_bandit_camp));
  eng::script_register("scr_P03M01_teleporters", as_script(scr_P03M01_teleporters));
  eng::script_register("scr_P03M01_defenses", as_script(scr_P03M01_defenses));
}

}  // namespace game
