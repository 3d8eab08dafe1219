// Garden of the Gods: the ship's artificial forest and the three oxygen collectors in it; with
// them gone the ship can no longer breathe.
#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "missions/chapter5.h"
#include "missions/level_stage.h"
#include "missions/mission_end.h"
#include "missions/mission_script.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"

namespace game {
namespace {

void scr_level_rm_P05M02(obj_ObjectivePanel& panel, double stage) {
  eng::ds_list_clear(panel.objList);
  if (static_cast<int>(stage) != 0) {
    say("Valrin: Their oxygen source is destroyed. We must hurry if we hope to get off this ship.",
        nullptr, "sfx_P05M02_005");
    scr_complete_objectives(panel);
    return;
  }
  name_mission(panel, "Garden of the Gods", "rm_P05M02");
  auto& towers = new_objective(panel, kObjOxygenTowers);
  say("Kestermole: It looks like we’re back on Ceres.", "kestermole", "sfx_P05M02_001");
  say("Valrin: If we destroy this room we can deprive the ship of oxygen.", nullptr,
      "sfx_P05M02_002");
  eng::each<obj_Controller>([](obj_Controller& c) {
    c.maxPortals = 1;
    c.missUnlock = std::string("rm_P05M03");
    c.biome = 3;
  });
  list_objective(panel, towers);
}

}  // namespace

void register_mission_p05m02() { register_mission_script("scr_level_rm_P05M02", scr_level_rm_P05M02); }

}  // namespace game
