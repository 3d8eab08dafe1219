// Chapter 3, mission 2, "An Unlikely Alliance": the Zezeru leaders have gone to gather their
// tribes, and the pact encampment must hold until the sixth dawn. Losing four of its defended
// buildings loses the mission.
#include "missions/mission_p03m02.h"

#include "dialogue/dialog_controller.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/sound.h"
#include "missions/level_stage.h"
#include "missions/mission_desc.h"
#include "missions/mission_end.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"

namespace game {

namespace {

constexpr double kStartingStock = 500;  ///< gold, food and wood alike
constexpr double kDaysToHold = 6;
constexpr double kBuildingsThatMayFall = 4;  ///< the fourth loss ends the mission

}  // namespace

void scr_level_rm_P03M02(obj_ObjectivePanel& panel, double stage) {
  if (stage > 0) {
    scr_complete_objectives(panel);
    return;
  }
  auto* controller = eng::first<obj_Controller>();
  panel.title = "An Unlikely Alliance";
  panel.desc = mission_description("rm_P03M02").str();
  if (controller) {
    controller->maxPortals = 1;
    for (const char* key : {"gold", "food", "wood"})
      eng::ds_map_set(controller->itemMap, key, kStartingStock);
    controller->missUnlock = std::string("rm_P03M03");
  }
  scr_queue_dialog(
      "Kestermole: The two Zezeru leaders have gone to gather the rest of their tribes. We must "
      "defend the pact encampment until they return.",
      std::string("kestermole"), sound_asset("sfx_P03M02_001"));
  scr_queue_dialog("Elswerth: We should train some construction workers to help build defences.",
                   std::string("elswerth"), sound_asset("sfx_P03M02_002"));
  panel.objective = eng::instance_create<obj_ObjectiveUnit>(0, 0);
  auto& hold = *eng::as<obj_ObjectiveUnit>(panel.objective);
  hold.type = kObjSurviveDays;
  hold.minDay = kDaysToHold;
  panel.objective2 = eng::instance_create<obj_ObjectiveUnit>(0, 0);
  auto& defend = *eng::as<obj_ObjectiveUnit>(panel.objective2);
  defend.type = kObjDefend;
  defend.startingObjectiveCount = kBuildingsThatMayFall;
  eng::ds_list_add(panel.objList, static_cast<double>(hold.id), static_cast<double>(defend.id));
}

void register_mission_p03m02() {
  register_mission_script("scr_level_rm_P03M02", scr_level_rm_P03M02);
}

}  // namespace game
