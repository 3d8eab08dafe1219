// The Ascension: the colony rebuilds the city's portal to reach the demon ship, and holds it for
// the days the building takes; the objective's timeline brings on the great assault.
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/sound.h"
#include "missions/chapter4.h"
#include "missions/level_stage.h"
#include "missions/mission_end.h"
#include "missions/mission_script.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"

namespace game {
namespace {

constexpr double kDaysUntilAssault = 4;

void scr_level_rm_P04M03(obj_ObjectivePanel& panel, double stage) {
  // Runs for both branches: setup starts from an empty list, and victory leaves nothing to judge.
  // objListOptional is not cleared here, so the bonus objective outlives the win.
  eng::ds_list_clear(panel.objList);
  if (static_cast<int>(stage) != 0) {
    // Queued before scr_complete_objectives so that the call through the portal comes ahead of the
    // victory.
    say("Valrin: Everyone! Through the portal now!", nullptr, "sfx_P04M03_009");
    scr_complete_objectives(panel);
    return;
  }
  name_mission(panel, "The Ascension", "rm_P04M03");
  eng::each<obj_Controller>([](obj_Controller& c) {
    c.biome = 2;
    c.missUnlock = std::string("rm_P05M01");
  });
  panel.musicTheme = sound_asset("msc_CampaignP04M03track01");
  say("Valrin: The demons may not know what we are doing here, but they know we have no way out.",
      nullptr, "sfx_P04M03_001");
  say("Elswerth: If we re-construct the city’s portal, we can assault the demon ship!", "elswerth",
      "sfx_P04M03_010");
  say("Elswerth: It’s going to take several days to build.  We should fortify the area around it.",
      "elswerth", "sfx_P04M03_011");
  say("Valrin: We should prepare for a massive demon assault.  They are going to give us all "
      "they’ve got!",
      nullptr, "sfx_P04M03_012");
  auto& portal = new_objective(panel, kObjRebuildPortal);
  portal.hint = std::string("Rebuild the portal to assault the demon ship.");
  // The timeline is found by name and hung on the portal objective, so the assault is tied to that
  // objective and not to the day count below.
  portal.timeline_index = eng::asset_get_index("tml_P04M03");
  list_objective(panel, portal);
  // Not passed to list_objective: the bonus stays out of objList and so does not hold back the
  // stage. With minDay 4 it is complete at the fourth dawn, when Level reaches 4.
  auto& assault = new_bonus_objective(panel, kObjSurviveDays);
  assault.hint = std::string("Days until large demon assault.");
  assault.desc = std::string("Days Unitl Attack");
  assault.minDay = kDaysUntilAssault;
  // The middle figure is food, so the colony starts with 1000 food and 2000 each of gold and wood.
  set_starting_stock(2000, 1000, 2000);
  eng::each<obj_Controller>([](obj_Controller& c) { c.maxPortals = 2; });
}

}  // namespace

void register_mission_p04m03() { register_mission_script("scr_level_rm_P04M03", scr_level_rm_P04M03); }

}  // namespace game
