// The Oasis: the loyalist Zezeru guard the oases; their huts must fall before they bring the
// demons down on the column. No portal opens here.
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

void scr_level_rm_P04M02(obj_ObjectivePanel& panel, double stage) {
  eng::ds_list_clear(panel.objList);
  if (static_cast<int>(stage) != 0) {
    scr_complete_objectives(panel);
    return;
  }
  name_mission(panel, "The Oasis", "rm_P04M02");
  say("Elswerth: The loyalists are guarding the oases.  We should destroy their bases before they "
      "alert the demons to our location!",
      "elswerth", "sfx_P04M02_001");
  eng::each<obj_Controller>([](obj_Controller& c) {
    c.biome = 2;
    c.missUnlock = std::string("rm_P04M03");
  });
  list_objective(panel, new_objective(panel, kObjHuts));
}

}  // namespace

void register_mission_p04m02() { register_mission_script("scr_level_rm_P04M02", scr_level_rm_P04M02); }

}  // namespace game
