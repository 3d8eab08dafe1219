// Chapter 3, mission 2, "An Unlikely Alliance": the Zezeru leaders have gone to gather their
// tribes, and the pact encampment must hold until the sixth dawn. Losing four of its defended
// buildings loses the mission.
#include "missions/mission_p03m02.h"

#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "missions/level_stage.h"
#include "missions/mission_end.h"
#include "missions/mission_script.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"

namespace game {

namespace {

constexpr double kStartingStock = 500;  ///< gold, food and wood alike
constexpr double kDaysToHold = 6;
constexpr double kBuildingsThatMayFall = 4;  ///< the fourth loss ends the mission

}  // namespace

void scr_level_rm_P03M02(obj_ObjectivePanel& panel, double stage) {
  eng::ds_list_clear(panel.objList);
  if (stage > 0) {
    scr_complete_objectives(panel);
    return;
  }
  name_mission(panel, "An Unlikely Alliance", "rm_P03M02");
  eng::each<obj_Controller>([](obj_Controller& c) { c.maxPortals = 1; });
  set_starting_stock(kStartingStock, kStartingStock, kStartingStock);
  eng::each<obj_Controller>([](obj_Controller& c) { c.missUnlock = std::string("rm_P03M03"); });
  say("Kestermole: The two Zezeru leaders have gone to gather the rest of their tribes. We must "
      "defend the pact encampment until they return.",
      "kestermole", "sfx_P03M02_001");
  say("Elswerth: We should train some construction workers to help build defences.", "elswerth",
      "sfx_P03M02_002");
  auto& hold = new_objective(panel, kObjSurviveDays);
  hold.minDay = kDaysToHold;
  auto& defend = new_objective(panel, kObjDefend);
  panel.objective = hold.id;
  panel.objective2 = defend.id;
  defend.startingObjectiveCount = kBuildingsThatMayFall;
  eng::ds_list_add(panel.objList, static_cast<double>(hold.id), static_cast<double>(defend.id));
}

void register_mission_p03m02() {
  register_mission_script("scr_level_rm_P03M02", scr_level_rm_P03M02);
}

}  // namespace game
