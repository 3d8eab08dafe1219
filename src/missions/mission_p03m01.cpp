// Chapter 3, mission 1, "East We March": allied with the Zezeru, the party comes down the mountain
// by three building sites and raises a portal disabler on every plot of the way. One stage of four
// objectives; reaching the first two sites opens bonus objectives.
#include "missions/mission_p03m01.h"

#include <string>
#include <vector>

#include "dialogue/dialog_controller.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "game/controller.h"
#include "game/sound.h"
#include "missions/level_stage.h"
#include "missions/mission_desc.h"
#include "missions/mission_end.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"
#include "missions/tutorial_pane.h"

namespace game {

namespace {

constexpr double kSiteReward = 500;  ///< kept with each site objective; plain objectives pay none
constexpr double kBonusGold = 1000, kBonusWood = 1000, kBonusFood = 500;

obj_ObjectiveUnit& new_objective(obj_ObjectivePanel& panel, double type) {
  panel.objective = eng::instance_create<obj_ObjectiveUnit>(0, 0);
  auto& o = *eng::as<obj_ObjectiveUnit>(panel.objective);
  o.type = type;
  return o;
}

void add_site(obj_ObjectivePanel& panel, double destination, const char* hint, const char* script) {
  auto& site = new_objective(panel, kObjDestination);
  site.destination = destination;
  site.hint = std::string(hint);
  site.desc = std::string(hint);
  if (script) site.executeScriptOnComplete = std::string(script);
  site.goldReward = site.woodReward = site.foodReward = kSiteReward;
  eng::ds_list_add(panel.objList, static_cast<double>(site.id));
}

/// A bonus objective with the mission's reward, listed under the bonus heading.
obj_ObjectiveUnitOptional& add_bonus(double type, const char* hint) {
  auto* panel = eng::first<obj_ObjectivePanel>();
  auto& bonus =
      *eng::as<obj_ObjectiveUnitOptional>(eng::instance_create<obj_ObjectiveUnitOptional>(0, 0));
  bonus.type = type;
  bonus.isHidden = 0;
  bonus.hint = std::string(hint);
  bonus.goldReward = kBonusGold;
  bonus.woodReward = kBonusWood;
  bonus.foodReward = kBonusFood;
  if (panel) eng::ds_list_add(panel->objListOptional, static_cast<double>(bonus.id));
  return bonus;
}

void line(const char* text, const char* speaker, const char* clip) {
  scr_queue_dialog(text, speaker ? eng::Value(std::string(speaker)) : eng::Value(eng::noone),
                   sound_asset(clip));
}

}  // namespace

void scr_level_rm_P03M01(obj_ObjectivePanel& panel, double stage) {
  if (stage > 0) {
    scr_complete_objectives(panel);
    return;
  }
  auto* controller = eng::first<obj_Controller>();
  panel.title = "East We March";
  panel.desc = mission_description("rm_P03M01").str();
  if (controller) controller->maxPortals = 1;
  panel.musicTheme = sound_asset("msc_CampaignP03M01track01");
  panel.restrictTheme = 0;
  line("Kestermole: After all these years of fighting them, it is hard to believe we are allied "
       "with the Zezeru.",
       "kestermole", "sfx_P03M01_001");
  line("Elswerth: Without them we would be dead.", "elswerth", "sfx_P03M01_002");
  line("Rukhar: And soon you will be, if we do not move. The demons know where we are, and they "
       "will not leave us be.",
       nullptr, "sfx_P03M01_003");
  line("Elswerth: The old portal disablers were built to keep portals from opening in secure "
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
  eng::ds_list_add(panel.objList, static_cast<double>(plots.id));
  add_site(panel, 1, "Reach the first building site.", "scr_P03M01_bandit_camp");
  add_site(panel, 2, "Reach the second building site.", "scr_P03M01_teleporters");
  add_site(panel, 3, "Reach the third building site.", nullptr);
}

double scr_P03M01_bandit_camp() {
  auto& camp = add_bonus(kObjDestination, "Find the bandit camp.");
  camp.destination = 4;
  return 0;
}

double scr_P03M01_teleporters() {
  auto& teleporters =
      add_bonus(kObjBuild, "Build three teleporters to quickly travel between sites.");
  teleporters.minTeleporters = 1;
  line("Elswerth: This looks like a good location to build the second portal disabler.",
       "elswerth", "sfx_P03M01_009");
  line("Kestermole: These camps are pretty spread out.  How are we supposed to defend them all?",
       "kestermole", "sfx_P03M01_010");
  line("Elswerth: If we build Teleporters we can quickly move our soldiers between camps.",
       "elswerth", "sfx_P03M01_011");
  scr_spawn_tutorial_pane(
      "Teleporters link the camps: a soldier who steps onto one comes out at the next. Build "
      "them at each building site to move your army between sites in an instant.",
      eng::asset_get_index("spr_Teleporter"));
  return 0;
}

void register_mission_p03m01() {
  register_mission_script("scr_level_rm_P03M01", scr_level_rm_P03M01);
  const auto as_script = [](double (*script)()) {
    return [script](const std::vector<eng::Value>&) { return eng::Value(script()); };
  };
  eng::script_register("scr_P03M01_bandit_camp", as_script(scr_P03M01_bandit_camp));
  eng::script_register("scr_P03M01_teleporters", as_script(scr_P03M01_teleporters));
}

}  // namespace game
