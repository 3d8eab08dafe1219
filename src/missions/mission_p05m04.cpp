// Epilogue: back through the portal to the walled settlement, where the soldiers greet the
// commander, and out by the southern gate. The last mission: it unlocks nothing.
#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "hud_panels/top_panel.h"
#include "missions/chapter5.h"
#include "missions/level_stage.h"
#include "missions/mission_end.h"
#include "missions/mission_script.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"

namespace game {
namespace {

// Sets up the last mission for the objective panel. At stage 0 it makes one destination objective,
// queues five voiced lines and sets two controller fields; at a later stage it hands over to
// `scr_complete_objectives`. The objective list is emptied first on both paths, so entries of the
// stage before do not linger. Registration ties the function to the name "scr_level_rm_P05M04".
void scr_level_rm_P05M04(obj_ObjectivePanel& panel, double stage) {
  eng::ds_list_clear(panel.objList);
  // The cast drops the fraction, so only a whole step of the stage, 0 to 1, leaves the setup
  // branch.
  if (static_cast<int>(stage) != 0) {
    scr_complete_objectives(panel);
    return;
  }
  name_mission(panel, "Epilogue", "rm_P05M04");
  auto& exit = new_objective(panel, kObjDestination);
  exit.destination = 1;
  exit.desc = std::string("Exit to the south");
  exit.hint = std::string("Exit to the south");
  scr_disable_clock();
  say("Soldier: West!  You’re alive… As soon as you went through the portal, the enemy retreated. "
      " What happened up there?",
      "soldier", "sfx_P05M04_001");
  say("Elswerth: The ship is destroyed.  The demons will no longer be a threat.", "elswerth",
      "sfx_P05M04_002");
  // A null speaker reaches the dialog queue as `eng::noone`, so Valrin's name stands in the text
  // alone and no marker is asked for.
  say("Valrin: Don’t be too confident.  We escaped, and I’m sure many of the enemy did as well.  "
      "However, it will take them some time to gather themselves, and we’ve dealt a major blow to "
      "their power.",
      nullptr, "sfx_P05M04_003");
  say("Valrin: With this victory, Ceres is safe from the endless cycle of trapping and thresking "
      "the advanced civilizations of the galaxy.",
      nullptr, "sfx_P05M04_004");
  say("Elswerth: Some day, I hope we can make it home to earth.  But, if this must be our home, I "
      "hope we can work together to rebuild the world of Ceres.",
      "elswerth", "sfx_P05M04_005");
  eng::each<obj_Controller>([](obj_Controller& c) {
    c.biome = 2;
    c.maxPortals = 0;
  });
  // Until this call the objective exists but is missing from `objList`.
  list_objective(panel, exit);
}

}  // namespace

void register_mission_p05m04() { register_mission_script("scr_level_rm_P05M04", scr_level_rm_P05M04); }

}  // namespace game
