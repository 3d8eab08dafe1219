// The Desert: the column rests by the oasis road to gather food for the crossing, while the
// demons come for the refugees' tents. Losing all eight tents loses the mission.
#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "missions/chapter4.h"
#include "missions/level_stage.h"
#include "missions/mission_end.h"
#include "missions/mission_script.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"

namespace game {
namespace {

constexpr double kFoodForTheCrossing = 5000;
constexpr double kTentsThatMayFall = 8;  ///< the room's tents: the last one ends the mission

void scr_level_rm_P04M01(obj_ObjectivePanel& panel, double stage) {
  eng::ds_list_clear(panel.objList);
  if (static_cast<int>(stage) != 0) {
    scr_complete_objectives(panel);
    return;
  }
  name_mission(panel, "The Desert", "rm_P04M01");
  eng::each<obj_Controller>([](obj_Controller& c) {
    c.maxPortals = 1;
    c.missUnlock = std::string("rm_P04M02");
    c.biome = 2;
  });
  say("Elswerth: This looks like a good place to replenish our supplies.", "elswerth",
      "sfx_P04M01_001");
  say("Kestermole: We must protect our refugees - if our tents are destroyed, all hope is lost.",
      "kestermole", "sfx_P04M01_002");
  auto& food = new_objective(panel, kObjStockpile);
  food.minFood = kFoodForTheCrossing;
  auto& tents = new_objective(panel, kObjDefend);
  panel.objective = food.id;
  panel.objective2 = tents.id;
  tents.startingObjectiveCount = kTentsThatMayFall;
  eng::ds_list_add(panel.objList, static_cast<double>(food.id), static_cast<double>(tents.id));
}

}  // namespace

void register_mission_p04m01() { register_mission_script("scr_level_rm_P04M01", scr_level_rm_P04M01); }

}  // namespace game
