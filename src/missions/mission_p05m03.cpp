// The End: a last stand in the ship's launch room, holding the portal home until the oxygen runs
// out at the fourth dawn. The portal disabler cannot be built here.
#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/sound.h"
#include "missions/chapter5.h"
#include "missions/level_stage.h"
#include "missions/mission_end.h"
#include "missions/mission_script.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"

namespace game {
namespace {

// Used as minDay: three dawns are not enough and the fourth completes the objective, as with the
// countdown in The Ascension.
constexpr double kDawnsUntilTheAirIsGone = 4;

void scr_level_rm_P05M03(obj_ObjectivePanel& panel, double stage) {
  // Empties the list before either branch, so running stage 0 again would still leave one
  // objective listed, and a win leaves none.
  eng::ds_list_clear(panel.objList);
  if (static_cast<int>(stage) != 0) {
    say("Valrin: Everyone - through the portal, now! ", nullptr, "sfx_P05M03_011");
    scr_complete_objectives(panel);
    return;
  }
  name_mission(panel, "The End", "rm_P05M03");
  // The same kind as the bonus countdown in The Ascension, but made with new_objective and listed
  // in objList, so here surviving the days decides the mission.
  auto& hold = new_objective(panel, kObjSurviveDays);
  hold.minDay = kDawnsUntilTheAirIsGone;
  hold.desc = std::string("Hold out");
  panel.musicTheme = sound_asset("msc_CampaignP05M03track01");
  // With 0 the theme plays first and the ordinary songs may follow it.
  panel.restrictTheme = 0;
  set_starting_stock(5000, 5000, 15000);
  say("Valrin: This must be one of the rooms where they’d launch their attacks.", nullptr,
      "sfx_P05M03_001");
  say("Kestermole: West, can you connect this portal back down to the Temple.", "kestermole",
      "sfx_P05M03_002");
  say("Elswerth: This ship is going down.  If we don’t go through that portal, we’re going down "
      "with it.",
      "elswerth", "sfx_P05M03_012");
  say("Valrin: If we leave now, the enemy will escape too.  We must hold out until the ship’s "
      "oxygen is depleted!",
      nullptr, "sfx_P05M03_009");
  say("Elswerth: We should reinforce our position then.  They’re going to send us everything "
      "they’ve got!",
      "elswerth", "sfx_P05M03_010");
  eng::each<obj_Controller>([](obj_Controller& c) {
    c.maxPortals = 2;
    c.biome = 3;
    c.missUnlock = std::string("rm_P05M04");
  });
  // Keeps the portal disabler from being built, so the portals have to be held off until the last
  // dawn.
  lock_build_buttons({"btnBuildPortalDisabler"});
  list_objective(panel, hold);
}

}  // namespace

// The script sits in the unnamed namespace, so code elsewhere reaches it through the name
// registered here and not by a direct call.
void register_mission_p05m03() { register_mission_script("scr_level_rm_P05M03", scr_level_rm_P05M03); }

}  // namespace game
