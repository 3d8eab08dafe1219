// The survival maps' scripts: one table row per map, one set-up for all.
#include "missions/survival_maps.h"

#include <cmath>
#include <span>
#include <string>
#include <utility>

#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "lighting/lut.h"
#include "missions/level_stage.h"
#include "missions/mission_end.h"
#include "missions/mission_script.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"

namespace game {
namespace {

constexpr double kSnow = 1;
constexpr const char* kWinterGrading = "winter";
/// Endless maps keep one demon portal open at a time.
constexpr double kEndlessPortals = 1;

/// The thresholds of one stock objective; -1 is not tested.
struct StockGoal {
  double minFood = -1, minWood = -1, minGold = -1, minPop = -1;
};

enum class Goal {
  Endless,  ///< an objective that never holds, and the demon portals
  Huts,     ///< every Zezeru hut destroyed
  Stock,    ///< the stock goals, each an objective of its own
};

struct Stock {
  double gold, food, wood;
};

struct SurvivalMap {
  const char* room;
  const char* title;
  bool snow;  ///< the snow climate and the winter grading
  Goal goal;
  std::span<const StockGoal> stockGoals;  ///< the stock maps' objectives, in the panel's order
  const Stock* startingStock;             ///< nullptr: the colony's defaults
};

// Reclaim's three goals are one objective, so they must hold at the same moment.
constexpr StockGoal kReclaimGoals[] = {{.minWood = 3000, .minGold = 3000, .minPop = 20}};
// Frigid Pass's are four objectives: each one reached stays reached.
constexpr StockGoal kFrigidPassGoals[] = {
    {.minFood = 5000}, {.minGold = 5000}, {.minWood = 5000}, {.minPop = 15}};
constexpr Stock kRiverwatchStock{600, 600, 800};

constexpr SurvivalMap kMaps[] = {
    {"rm_Reclaim", "Reclaim", false, Goal::Stock, kReclaimGoals, nullptr},
    {"rm_SnowMaze", "Snow Maze", true, Goal::Huts, {}, nullptr},
    {"rm_Riverwatch", "Riverwatch", false, Goal::Endless, {}, &kRiverwatchStock},
    {"rm_DeltaCliffs", "Delta Cliffs", false, Goal::Endless, {}, nullptr},
    {"rm_ZezeruSupplyRoute", "Zezeru Supply Route", false, Goal::Huts, {}, nullptr},
    {"rm_LonelyMountain", "Lonely Mountain", false, Goal::Endless, {}, nullptr},
    {"rm_SnowyCoast", "Snowy Coast", true, Goal::Endless, {}, nullptr},
    {"rm_Lake", "Lake", false, Goal::Endless, {}, nullptr},
    {"rm_StonyBluff", "Stony Bluff", false, Goal::Huts, {}, nullptr},
    {"rm_FrigidPass", "FrigidPass", true, Goal::Stock, kFrigidPassGoals, nullptr},
};

void make_objectives(const SurvivalMap& map, obj_ObjectivePanel& panel) {
  switch (map.goal) {
    case Goal::Endless:
      list_objective(panel, new_objective(panel, kObjEndless));
      break;
    case Goal::Huts:
      list_objective(panel, new_objective(panel, kObjHuts));
      break;
    case Goal::Stock:
      for (const StockGoal& g : map.stockGoals) {
        obj_ObjectiveUnit& o = new_objective(panel, kObjStockpile);
        o.minFood = g.minFood;
        o.minWood = g.minWood;
        o.minGold = g.minGold;
        o.minPop = g.minPop;
        list_objective(panel, o);
      }
      break;
  }
}

void set_up(const SurvivalMap& map, obj_ObjectivePanel& panel) {
  obj_Controller& controller = *eng::first<obj_Controller>();
  // The controller applies the biome and the portal controller reads the limit after this call.
  if (map.snow) controller.biome = kSnow;
  name_mission(panel, map.title, map.room);
  make_objectives(map, panel);
  if (map.snow) scr_set_lut(kWinterGrading);
  if (map.startingStock)
    set_starting_stock(map.startingStock->gold, map.startingStock->food, map.startingStock->wood);
  if (map.goal == Goal::Endless) controller.maxPortals = kEndlessPortals;
}

void run(const SurvivalMap& map, obj_ObjectivePanel& panel, double stage) {
  eng::ds_list_clear(panel.objList);
  if (std::trunc(stage) == 0) {
    set_up(map, panel);
  } else {
    // missUnlock stays -1: a survival win records nothing in the campaign.
    scr_complete_objectives(panel);
  }
}

template <size_t I>
void scr_level_survival(obj_ObjectivePanel& panel, double stage) {
  run(kMaps[I], panel, stage);
}

template <size_t... I>
void register_all(std::index_sequence<I...>) {
  (register_mission_script(std::string("scr_level_") + kMaps[I].room, scr_level_survival<I>), ...);
}

}  // namespace

void register_survival_maps() { register_all(std::make_index_sequence<std::size(kMaps)>()); }

}  // namespace game
