// Chapter 3, mission 3, "The Way Is Blocked": a fortified Zezeru camp bars the way to the
// desert, and every one of its huts must fall.
#include "missions/mission_p03m03.h"

#include <string>

#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "missions/level_stage.h"
#include "missions/mission_end.h"
#include "missions/mission_script.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"

namespace game {

void scr_level_rm_P03M03(obj_ObjectivePanel& panel, double stage) {
  eng::ds_list_clear(panel.objList);
  if (static_cast<int>(stage) != 0) {
    say("Rukhar: Blow the pass! Ugh!", nullptr, "sfx_P03M03_009");
    scr_complete_objectives(panel);
    return;
  }
  name_mission(panel, "The Way Is Blocked", "rm_P03M03");
  eng::each<obj_Controller>([](obj_Controller& c) {
    c.maxPortals = 1;
    c.missUnlock = std::string("rm_P03M04");
  });
  say("Rukhar: Don’t let them pass!", nullptr, "sfx_P03M03_001");
  say("Kestermole: The desert is just beyond this camp.", "kestermole", "sfx_P03M03_002");
  say("Elswerth: We’re going to need an army if we want to break through.", "elswerth",
      "sfx_P03M03_003");
  say("Valrin: I’ll be sending what I can.  But I can’t do this alone.", nullptr,
      "sfx_P03M03_004");
  // Every hut standing at the start; the objective shows the huts' own label and count.
  list_objective(panel, new_objective(panel, kObjHuts));
}

void register_mission_p03m03() {
  register_mission_script("scr_level_rm_P03M03", scr_level_rm_P03M03);
}

}  // namespace game
