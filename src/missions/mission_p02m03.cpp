// A Way Home: a monk tells of the old laboratory. The colony upgrades its soldiers to break the
// Zezeru defences, then gathers the five scattered pieces of a portal to rebuild at the monastery.
#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "lighting/lut.h"
#include "missions/chapter2.h"
#include "missions/level_stage.h"
#include "missions/mission_end.h"
#include "missions/mission_script.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"
#include "missions/tutorial_pane.h"

namespace game {
namespace {

// Sets up the mission's two working stages, soldier upgrades and then the search for the pieces,
// and wins on any later stage. Each call first empties the panel's objective list, so only the new
// stage's objectives are on it. Stage 0 also gives the stock, the winter look and the room to
// unlock, which the later stages rely on.
void scr_level_rm_P02M03(obj_ObjectivePanel& panel, double stage) {
  eng::ds_list_clear(panel.objList);
  switch (static_cast<int>(stage)) {
    case 0: {
      name_mission(panel, "A Way Home", "rm_P02M03");
      obj_Controller& c = *eng::first<obj_Controller>();
      c.biome = 1;
      // Gold, food and wood, in that order. At 300 gold an upgrade, 700 pays for the two that the
      // objective asks for and leaves 100.
      set_starting_stock(700, 500, 300);
      c.missUnlock = std::string("rm_P02M04");
      scr_set_lut("winter");
      // The monk has no portrait name, so null is passed and the line is shown with an empty
      // speaker.
      say("Monk: Much of our land has been lost to the Zezeru, but the laboratory should still be "
          "intact. If we fight our way into the occupied villages, we can win the technology "
          "back.",
          nullptr, "sfx_P02M03_001");
      say("Kestermole: Find all the pieces and bring them to the monastery. The portal can be "
          "rebuilt there.",
          "kestermole", "sfx_P02M03_002");
      say("Kestermole: We will need stronger soldiers to break the Zezeru defences.", "kestermole",
          "sfx_P02M03_003");
      say("Kestermole: Upgrade the soldiers.", "kestermole", "sfx_P02M03_004");
      panel.tutText =
          "Upgrade soldiers by selecting them and choosing an upgrade from the panel in the "
          "bottom-right corner.";
      // This pane has no picture, so it is spawned directly with noone where the other stage names
      // a sprite.
      scr_spawn_tutorial_pane(panel.tutText, eng::noone, eng::room_speed * 10,
                              clips_steps({"sfx_P02M03_001", "sfx_P02M03_002",
                                                               "sfx_P02M03_003", "sfx_P02M03_004"}) + eng::room_speed * 3);
      obj_ObjectiveUnit& soldiers = new_objective(panel, kObjUpgradeSoldiers);
      soldiers.minSoldierUpgrades = 2;
      list_objective(panel, soldiers);
      break;
    }
    case 1: {
      say("Kestermole: The portal pieces lie in the valley to the south. Move out when you are "
          "ready.",
          "kestermole", "sfx_P02M03_005");
      panel.tutText =
          "Approach the glowing portal fragments and right-click on them to pick them up.";
      tutorial(panel.tutText, "spr_PortalFragment", eng::room_speed * 10,
               clips_steps({"sfx_P02M03_005"}) + eng::room_speed * 2);
      obj_ObjectiveUnit& pieces = new_objective(panel, kObjFragments);
      // The room holds exactly five fragments, so none can be spared.
      pieces.piecesNeeded = 5;
      list_objective(panel, pieces);
      break;
    }
    // No line is spoken here; the mission ends as soon as the last piece is counted.
    default:
      scr_complete_objectives(panel);
  }
}

}  // namespace

void register_mission_p02m03() { register_mission_script("scr_level_rm_P02M03", scr_level_rm_P02M03); }

}  // namespace game
