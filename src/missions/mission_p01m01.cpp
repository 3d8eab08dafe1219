// "A Growing Threat": the commander and the scientist make for the supply depot, gather wood,
// rebuild its walls and hold it through the night. The game's movement, gathering and building
// tutorial: the clock stands still and nearly every building is withheld.
#include "dialogue/dialog_controller.h"
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "engine/timeline.h"
#include "game/controller.h"
#include "game/sound.h"
#include "hud_panels/build_panel.h"
#include "hud_panels/top_panel.h"
#include "missions/chapter1.h"
#include "missions/level_stage.h"
#include "missions/mission_end.h"
#include "missions/mission_script.h"
#include "missions/objective_panel.h"
#include "render/shadow_layers.h"

namespace game {

namespace {

// Runs the first campaign mission as five stages, one function each, that hand over from the road
// to the wood, the walls, the daybreak scene and the night attack; any later stage wins. Every
// stage starts from an emptied objective list, creates its objective, fills in its goal and hint,
// and puts it on the list. Spoken lines and tutorial hints are queued alongside, with the hints'
// delays worked out from the lengths of the clips. The guard's name links his lines to his marker
// in the room.
constexpr const char* kRoom = "rm_P01M01";
constexpr double kWoodNeeded = 150;
constexpr double kWallsNeeded = 3;
constexpr double kScientistHomeX = 1088, kScientistHomeY = 64;  // inside the depot
constexpr double kLighting = 0.5;
constexpr double kClockHour = 12;
constexpr double kReminderSeconds = 60;
constexpr const char* kGuard = "southernPostGuard";

// Stage 0 does the set-up that lasts for the whole mission as well as the first objective: title,
// music, portal and enemy limits, the next room, the locked buildings, and the hour and light.
// Later stages rely on it and do not repeat it.
void the_road(obj_ObjectivePanel& panel) {
  name_mission(panel, "A Growing Threat", kRoom);
  panel.musicTheme = sound_asset("msc_CampaignP01M01track01");
  eng::each<obj_Controller>([](obj_Controller& c) {
    c.maxPortals = 1;
    c.maxEnemyRank = 1;
    // Read by the victory code, which unlocks this room when the mission is won.
    c.missUnlock = std::string("rm_P01M02");
  });
  panel.restrictTheme = 1;
  panel.loopMusic = 0;
  scr_disable_clock();
  // The names are keys of the build panel's buttons. The wall is left out of the list because
  // stage 2 asks for it.
  lock_build_buttons({"btnBuildAutoturret", "btnBuildImmturret", "btnBuildPortalDisabler",
                      "btnBuildBarracks", "btnBuildArmory", "btnBuildTeleporter",
                      "btnBuildFountain", "btnBuildMill", "btnBuildMine", "btnBuildWharf",
                      "btnBuildWorkshop", "btnBuildGranary", "btnBuildFarm", "btnBuildTownCenter",
                      "btnBuildFish", "btnBuildTree", "btnBuildBush"});
  eng::each<obj_ShadowLayer>([](obj_ShadowLayer& s) { s.lighting = kLighting; });
  // Sets the hour directly, and with the clock disabled it stays at 12.
  eng::each<obj_TopPanel>([](obj_TopPanel& t) { t.cntMinutes = kClockHour; });

  obj_ObjectiveUnit& o = new_objective(panel, kObjDestination);
  o.destination = 1;
  o.desc = std::string("Reach The Supply Depot");
  o.hint = std::string("Follow the the scientist’s instructions to reach safety of the camp.");
  list_objective(panel, o);
  tutorial("Use the arrow keys or ASWD to move.", "spr_ASWDGraphic", 3 * eng::room_speed,
           clips_steps({"sfx_P01M01_001"}));
  say("Scientist: You made it! I thought no one else had survived.", "scientist",
      "sfx_P01M01_001");
  say("Scientist: The Zezeru closed the road when they attacked. We have to get to safety.",
      "scientist", "sfx_P01M01_002");
  say("Scientist: I know another way to the supply depot. There may be others there.",
      "scientist", "sfx_P01M01_003");
}

// Stage 1 asks for 150 wood and has the guard explain why. His two lines are queued before the
// hint on cutting trees, and that hint is timed to follow them.
void wood(obj_ObjectivePanel& panel) {
  obj_ObjectiveUnit& o = new_objective(panel, kObjStockpile);
  o.minWood = kWoodNeeded;
  o.active = 0;
  o.hint = std::string("Gather wood by standing by trees and right-clicking on them.");
  say("Supply Depot Guard: You're safe for now, but these walls must be fortified before "
      "nightfall in case they attack again.",
      kGuard, "sfx_P01M01_014");
  say("Supply Depot Guard: Start by cutting down some trees.", kGuard, "sfx_P01M01_015");
  o.warningText = std::string("Depot Worker: We still need more wood for the walls.");
  o.warningAudio = sound_asset("sfx_P01M01_023");
  // Times are counted in steps, so seconds are multiplied by the room speed: at 30 steps a second,
  // 60 seconds make 1800.
  o.warningTime = eng::room_speed * kReminderSeconds;
  list_objective(panel, o);
  release_scientists(kScientistHomeX, kScientistHomeY);
  // The delay is the length of both guard lines plus five seconds. If the clips took 200 steps
  // together at 30 steps a second, it would be 200 + 150 = 350 steps.
  tutorial("Approach a tree, and right-click to cut it down.", "spr_MouseGraphicRight",
           3 * eng::room_speed,
           clips_steps({"sfx_P01M01_014", "sfx_P01M01_015"}) + 5 * eng::room_speed);
  change_track("msc_CampaignP01M01track02");
}

// Stage 2 asks for three walls, and has both the guard and two hints show how to build them.
void walls(obj_ObjectivePanel& panel) {
  // Notes how many walls stand as the stage begins, before the player has built any for this
  // objective.
  eng::each<obj_ObjectivePanel>([](obj_ObjectivePanel& p) {
    p.wallsMod = eng::instance_number(eng::objects().find("obj_Wall"));
  });
  obj_ObjectiveUnit& o = new_objective(panel, kObjBuild);
  o.minWalls = kWallsNeeded;
  o.active = 0;
  o.hint = std::string(
      "Build some walls from the build panel.  Place a plot, walk up to it, then right-click to "
      "construct it.");
  say("Supply Depot Guard: Part of the wall fell in last night's assault. Use that wood to "
      "rebuild it.",
      kGuard, "sfx_P01M01_016");
  o.warningText = std::string("Supply Depot Guard: Where are those walls I asked you to build?");
  o.warningAudio = sound_asset("sfx_P01M01_024");
  o.warningTime = eng::room_speed * kReminderSeconds;
  const double after_line = clips_steps({"sfx_P01M01_011"});
  tutorial("Click the wall icon in the construction pane.  Then click to place a building plot.",
           "spr_TutorialBuildWall", 5 * eng::room_speed, after_line);
  // Delayed by five seconds more than the hint before it, the same five seconds that hint is
  // given, so the second follows the first instead of covering it.
  tutorial("Approach the building plot and right-click on it to build the wall.",
           "spr_MouseGraphicRight", 3 * eng::room_speed, after_line + 5 * eng::room_speed);
  list_objective(panel, o);
  scr_expand_building_panel("btnBuildWall", 0);
}

// Stage 3 has no goal for the player to reach: its objective is a cutscene tied to a timeline of
// its own.
void daybreak(obj_ObjectivePanel& panel) {
  obj_ObjectiveUnit& o = new_objective(panel, kObjCutscene);
  o.hint = std::string("Move at daybreak!");
  o.timeline_index = eng::asset_get_index("tml_P01M01_cutscene");
  list_objective(panel, o);
}

// Stage 4 ties the objective to the attack's timeline rather than to a number of days.
void onslaught(obj_ObjectivePanel& panel) {
  obj_ObjectiveUnit& o = new_objective(panel, kObjSurviveTimeline);
  o.timeline_index = eng::asset_get_index("tml_P01M01");
  o.hint = std::string("Survive the onslaught.");
  say("Supply Depot Guard: Keep your weapons raised!", kGuard, "sfx_P01M01_017");
  list_objective(panel, o);
}

// The stage is cut to a whole number, so 1.9 still runs the wood stage. Clearing the list first
// takes the finished objective of the last stage off it.
void scr_level_rm_P01M01(obj_ObjectivePanel& panel, double stage) {
  eng::ds_list_clear(panel.objList);
  switch (static_cast<int>(stage)) {
    case 0: the_road(panel); break;
    case 1: wood(panel); break;
    case 2: walls(panel); break;
    case 3: daybreak(panel); break;
    case 4: onslaught(panel); break;
    default:
      // Queued before the victory call, so the guard's farewell names the next goal as the mission
      // ends.
      say("Supply Depot Guard: The other survivors fled to Riverwatch.  Keep heading north!",
          kGuard, "sfx_P01M01_020");
      scr_complete_objectives(panel);
  }
}

}  // namespace

void register_mission_p01m01() {
  // The name must be "scr_level_" followed by the room's name, because the dispatcher builds it
  // that way; otherwise the room would fall back to the default mission and be won at once.
  register_mission_script("scr_level_rm_P01M01", scr_level_rm_P01M01);
  // The guard of the depot's southern post speaks the guard's lines: his marker shows who talks.
  eng::register_instance_code(kRoom, kGuard, [] {
    // Runs with the guard as the current instance, so self_instance gives his id. The key is the
    // same name that the say calls pass as speaker. Without a dialogue controller or its map,
    // nothing is added.
    const obj_DialogController* dialog = eng::first<obj_DialogController>();
    if (dialog && eng::ds_exists(dialog->charMap, eng::ds_type_map))
      eng::ds_map_add(dialog->charMap, kGuard, static_cast<double>(eng::self_instance()->id));
  });
}

}  // namespace game
