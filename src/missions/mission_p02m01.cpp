// Exodus: the colony by the cave learns the shelter and its alarm, upgrades its defences and holds
// out while refugees come down every road, until thirty of them are safe.
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/sound.h"
#include "hud_panels/build_panel.h"
#include "missions/chapter2.h"
#include "missions/level_stage.h"
#include "missions/mission_end.h"
#include "missions/mission_script.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"
#include "missions/tutorial_pane.h"

namespace game {
namespace {

// Begins the given stage of the mission: it empties the panel's objective list, then queues
// speech, sets the tutorial text and lists one objective for that stage. Stage 0 also sets stock,
// limits, music and locked buttons for the whole mission, and needs a controller to exist already.
// The stages run shelter, upgrades, waiting for the day, refugees; any other number, normally 4,
// speaks the farewell and completes the mission.
void scr_level_rm_P02M01(obj_ObjectivePanel& panel, double stage) {
  eng::ds_list_clear(panel.objList);
  switch (static_cast<int>(stage)) {
    // The braces are required: the references initialised in this case would otherwise be in scope
    // at the later labels, and C++ forbids jumping past an initialisation.
    case 0: {
      name_mission(panel, "Exodus", "rm_P02M01");
      panel.musicTheme = sound_asset("msc_CampaignP02M01track01");
      obj_Controller& c = *eng::first<obj_Controller>();
      c.maxPortals = 1;
      c.maxEnemyRank = 1;
      c.missUnlock = std::string("rm_P02M02");
      panel.restrictTheme = 1;
      // The last amount is wood, so the colony starts rich in wood with 1100.
      set_starting_stock(400, 200, 1100);
      eng::instance_create(0, 0, eng::objects().find("obj_DisplayFirstNight"));
      say("Kestermole: Our scouts have found refugees coming from all directions. The Zezeru will "
          "harass them on the way, so build defences along the roads.",
          nullptr, "sfx_P02M01_001");
      say("Kestermole: The area around the cave is not safe. Build a shelter where the workers can "
          "hide when the Zezeru attack.",
          nullptr, "sfx_P02M01_002");
      scr_expand_building_panel("btnBuildTownCenter", 1);
      panel.tutText =
          "Build a shelter by clicking on the icon under the Economy tab of the construction "
          "pane.  When you sound the alarm (G), your workers will take refuge inside the "
          "structure.";
      // Shown for ten seconds. The last argument is the length of both clips queued above plus
      // three seconds, so the clip names here must follow the lines.
      tutorial(panel.tutText, "spr_TownHall", eng::room_speed * 10,
               clips_steps({"sfx_P02M01_001", "sfx_P02M01_002"}) + eng::room_speed * 3);
      obj_ObjectiveUnit& shelter = new_objective(panel, kObjBuild);
      shelter.minShelters = 1;
      shelter.hint = std::string("Build a shelter.");
      list_objective(panel, shelter);
      // The shelter's own button, btnBuildTownCenter, must stay off this list, or the stage could
      // not be finished.
      lock_build_buttons(
          {"btnBuildPortalDisabler", "btnBuildFish", "btnBuildTree", "btnBuildBush"});
      break;
    }
    case 1: {
      say("Kestermole: When the siren sounds, the workers run for cover.", nullptr,
          "sfx_P02M01_003");
      say("Kestermole: The refugees will be here soon. Get the defences ready.", nullptr,
          "sfx_P02M01_004");
      // This clip carries another mission's number; the same name is repeated in the sum below and
      // has to change with it.
      say("Kestermole: Upgrade some of the walls and turrets.", "kestermole", "sfx_P02M04_004");
      panel.tutText =
          "Upgrade structures by selecting them and clicking the upgrade button in the panel in "
          "the bottom-right corner.";
      // Calls the pane script directly with noone in the sprite's place, as this tutorial has no
      // picture.
      scr_spawn_tutorial_pane(panel.tutText, eng::noone, eng::room_speed * 10,
                              clips_steps({"sfx_P02M01_003", "sfx_P02M01_004", "sfx_P02M04_004"}) + eng::room_speed * 1);
      obj_ObjectiveUnit& upgrades = new_objective(panel, kObjUpgradeStructures);
      // One objective holds both thresholds, so two upgraded walls without an upgraded turret do
      // not meet it.
      upgrades.minUpgradedWalls = 2;
      upgrades.minUpgradedTurrets = 1;
      upgrades.hint = std::string("Upgrade defensive structures");
      list_objective(panel, upgrades);
      break;
    }
    case 2: {
      say("Kestermole: The first group of refugees will arrive soon.", nullptr, "sfx_P02M01_005");
      obj_ObjectiveUnit& days = new_objective(panel, kObjSurviveDays);
      // A wait by the calendar: nothing has to be built, and the stage holds until day 2.
      days.minDay = 2;
      days.hint = std::string("Prepare defences for the refugees.");
      list_objective(panel, days);
      break;
    }
    case 3: {
      obj_ObjectiveUnit& refugees = new_objective(panel, kObjRefugees);
      // The goal counts refugees, not time; the timeline looked up by name on the next line
      // belongs to the same objective.
      refugees.refugeesNeeded = 30;
      refugees.timeline_index = eng::asset_get_index("tml_P02M01");
      list_objective(panel, refugees);
      break;
    }
    default:
      say("Kestermole: I am on my way with the survivors. One of them is a monk who believes the "
          "monastery in the mountains still holds working portal technology. Meet Elswerth and me "
          "at the foot of the mountain.",
          nullptr, "sfx_P02M01_006");
      scr_complete_objectives(panel);
  }
}

}  // namespace

void register_mission_p02m01() { register_mission_script("scr_level_rm_P02M01", scr_level_rm_P02M01); }

}  // namespace game
