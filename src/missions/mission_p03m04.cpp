// Chapter 3, mission 4, "Something Far Older Than We Are": the miners cut a way through the
// mountain to the desert, through caves where the deep dwellers live.
#include "missions/mission_p03m04.h"

#include <string>

#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/sound.h"
#include "missions/level_stage.h"
#include "missions/mission_end.h"
#include "missions/mission_script.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"

namespace game {

void scr_level_rm_P03M04(obj_ObjectivePanel& panel, double stage) {
  eng::ds_list_clear(panel.objList);
  if (static_cast<int>(stage) != 0) {
    say("Valrin: We’ve made it through.  The ruined city is a few days ahead.", nullptr,
        "sfx_P03M04_007");
    scr_complete_objectives(panel);
    return;
  }
  name_mission(panel, "Something Far Older Than We Are", "rm_P03M04");
  eng::each<obj_Controller>([](obj_Controller& c) {
    c.maxPortals = 2;
    c.missUnlock = std::string("rm_P04M01");
  });
  // The mission's theme first, then the ordinary songs of day and night.
  panel.musicTheme = sound_asset("msc_CampaignP03M04track01");
  panel.restrictTheme = 0;
  say("Kestermole: Our only choice is to mine through those caves.", "kestermole",
      "sfx_P03M04_001");
  say("Elswerth: The demons know we’re here.  We will need to defend the miners.", "elswerth",
      "sfx_P03M04_002");
  say("Valrin: These caves are sacred.  Be wary, we don’t know what creatures live in the deep.",
      nullptr, "sfx_P03M04_003");
  auto& crossing = new_objective(panel, kObjDestination);
  crossing.destination = 1;
  crossing.desc = std::string("Mine across the mountain");
  crossing.hint = std::string(
      "Use miners to cut a path through the mountain so you can reach the desert on the other "
      "side.");
  list_objective(panel, crossing);
}

void register_mission_p03m04() {
  register_mission_script("scr_level_rm_P03M04", scr_level_rm_P03M04);
}

}  // namespace game
