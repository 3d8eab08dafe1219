// Chapter 3, mission 1, "East We March": allied with the Zezeru, the party comes down the mountain
// by three building sites and raises a portal disabler on every plot of the way. One stage of four
// objectives; reaching the first two sites opens bonus objectives.
#include "missions/mission_p03m01.h"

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

namespace {

constexpr double kSiteReward = 500;  ///< kept with each site objective; plain objectives pay none

void add_site(obj_ObjectivePanel& panel, double destination, const char* hint, const char* script) {
  auto& site = new_objective(panel, kObjDestination);
  site.destination = destination;
  site.hint = std::string(hint);
  site.desc = std::string(hint);
  if (script) site.executeScriptOnComplete = std::string(script);
  site.goldReward = site.woodReward = site.foodReward = kSiteReward;
  list_objective(panel, site);
}

}  // namespace

void scr_level_rm_P03M01(obj_ObjectivePanel& panel, double stage) {
  eng::ds_list_clear(panel.objList);
  if (stage > 0) {
    scr_complete_objectives(panel);
    return;
  }
  auto* controller = eng::first<obj_Controller>();
  name_mission(panel, "East We March", "rm_P03M01");
  if (controller) controller->maxPortals = 1;
  panel.musicTheme = sound_asset("msc_CampaignP03M01track01");
  panel.restrictTheme = 0;
  say("Kestermole: After all these years of fighting them, it is hard to believe we are allied "
      "with the Zezeru.",
      "kestermole", "sfx_P03M01_001");
  say("Elswerth: Without them we would be dead.", "elswerth", "sfx_P03M01_002");
  say("Rukhar: And soon you will be, if we do not move. The demons know where we are, and they "
      "will not leave us be.",
      nullptr, "sfx_P03M01_003");
  say("Elswerth: The old portal disablers were built to keep portals from opening in secure "
      "places. With them we can make a safe path down the mountain.",
      "elswerth", "sfx_P03M01_004");
  if (controller) {
    controller->biome = 1;
    controller->missUnlock = std::string("rm_P03M02");
  }
  // The room's plots are all placed by now, though their own set-up has not run yet.
  auto& plots = new_objective(panel, kObjPlots);
  plots.buildingsNeededOnPlots =
      eng::instance_number(eng::objects().find("obj_BuildingObjectivePlot"));
  list_objective(panel, plots);
  add_site(panel, 1, "Reach the first building site.", "scr_P03M01_bandit_camp");
  add_site(panel, 2, "Reach the second building site.", "scr_P03M01_teleporters");
  add_site(panel, 3, "Reach the third building site.", nullptr);
}

void register_mission_p03m01() {
  register_mission_script("scr_level_rm_P03M01", scr_level_rm_P03M01);
}

}  // namespace game
