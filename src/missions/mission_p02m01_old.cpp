// Into The Mountains: the first draft of the exodus, kept for the room of its name. The colony in
// the snow gathers a large stock and grows to fifteen; there are no refugees and no raids.
#include "dialogue/dialog_controller.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "lighting/lut.h"
#include "missions/chapter2.h"
#include "missions/level_stage.h"
#include "missions/mission_end.h"
#include "missions/mission_script.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"

namespace game {
namespace {

/// One stock goal of the stage: a threshold of the objective and the amount it asks.
struct StockGoal {
  double obj_ObjectiveUnit::*threshold;
  double amount;
};
const StockGoal kGoals[] = {{&obj_ObjectiveUnit::minFood, 5000},
                            {&obj_ObjectiveUnit::minGold, 5000},
                            {&obj_ObjectiveUnit::minWood, 5000},
                            {&obj_ObjectiveUnit::minPop, 15}};

void scr_level_rm_P02M01_old(obj_ObjectivePanel& panel, double stage) {
  eng::ds_list_clear(panel.objList);
  if (static_cast<int>(stage) != 0) {
    scr_complete_objectives(panel);
    return;
  }
  name_mission(panel, "Into The Mountains", "rm_P02M01");
  eng::first<obj_Controller>()->biome = 1;
  scr_set_lut("winter");
  for (const StockGoal& g : kGoals) {
    obj_ObjectiveUnit& goal = new_objective(panel, kObjStockpile);
    goal.*g.threshold = g.amount;
    list_objective(panel, goal);
  }
  scr_queue_dialog(
      "Tobin: Glad you made it! We were hit hard last night and need help repairing the walls.  "
      "Why don't you start by gathering wood?",
      eng::noone, eng::noone);
}

}  // namespace

void register_mission_p02m01_old() {
  register_mission_script("scr_level_rm_P02M01_old", scr_level_rm_P02M01_old);
}

}  // namespace game
