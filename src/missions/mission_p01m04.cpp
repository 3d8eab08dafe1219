// "The Lab": safe inside Roanoke, the commander frees the farms north of the city for
// Kestermole, helps the farmers rebuild (three farms, a granary and a farmer), moves on to the
// northern barricade, plays the push north and survives the battle after it. The Zezeru economy,
// off at the start, wakes with the push.
#include "engine/assets.h"
#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/sound.h"
#include "hud_panels/build_panel.h"
#include "missions/chapter1.h"
#include "missions/level_stage.h"
#include "missions/mission_end.h"
#include "missions/mission_script.h"
#include "missions/objective_panel.h"

namespace game {

namespace {

// Runs the mission's stages, each begun by the level script with an emptied objective list. A
// stage function creates its objectives, sets their goals and texts and lists them, and most also
// queue speech. The first stage also sets limits, stock and locked buttons that hold for the
// stages after it. The Zezeru AI is switched off there and on again in stage 5, the one setting
// that two stages share.
constexpr const char* kRoom = "rm_P01M04";
constexpr double kPaneSeconds = 10;
constexpr double kReminderSeconds = 60;
constexpr const char* kKestermole = "kestermole";

// A function, so that the room speed is read when a pane is shown and not when the program loads.
// At 30 steps a second it gives 300.
double pane_time() { return kPaneSeconds * eng::room_speed; }

void the_city(obj_ObjectivePanel& panel) {
  name_mission(panel, "The Lab", kRoom);
  eng::each<obj_Controller>([](obj_Controller& c) {
    c.maxPortals = 2;
    c.maxEnemyRank = 1;
  });
  // Stays off through the farm stages; reclaim_the_north turns it on again.
  set_zezeru_ai(0);
  eng::each<obj_Controller>([](obj_Controller& c) { c.missUnlock = std::string("rm_P02M01"); });
  panel.restrictTheme = 1;
  panel.loopMusic = 0;
  // The granary and farm buttons must stay off this list, or stages 2 and 3 could not be finished.
  lock_build_buttons({"btnBuildImmturret", "btnBuildPortalDisabler", "btnBuildArmory",
                      "btnBuildFish", "btnBuildTree", "btnBuildBush"});
  set_starting_stock(400, 400, 200);
  obj_ObjectiveUnit& o = new_objective(panel, kObjDestination);
  // Destination numbers name places in the room. The barricade uses 2, so reaching the farms' gate
  // cannot settle the later stage.
  o.destination = 1;
  o.desc = std::string("Reach the farms");
  o.hint = std::string("Follow the road north across the river.");
  list_objective(panel, o);
  say("Radio: Good morning, Roanoke! Another bright day behind the walls, brought to you by the "
      "finest canned beans this side of the river.",
      nullptr, "sfx_P01M04_001");
  say("Kestermole: Welcome inside the walls, Commander. My troops are busy in the southern "
      "woods, so I need your help clearing the farms nearby. Meet me at the northern entrance "
      "when you are ready.",
      kKestermole, "sfx_P01M04_002");
}

void the_farms(obj_ObjectivePanel& panel) {
  // The script creates no enemies here: the raiders come with the room, and the stage lasts until
  // they are all dead.
  obj_ObjectiveUnit& o = new_objective(panel, kObjKillEnemies);
  o.hint = std::string("Liberate the farms north of the city.");
  list_objective(panel, o);
}

void farms_rebuilt(obj_ObjectivePanel& panel) {
  obj_ObjectiveUnit& o = new_objective(panel, kObjBuild);
  // Two farms leave the stage open; the third ends it.
  o.minFarms = 3;
  o.hint = std::string("Build some farms from the build panel.");
  list_objective(panel, o);
  // Tab 1 is economy, the one the tutorial text names.
  scr_expand_building_panel("btnBuildFarm", 1);
  panel.tutText =
      "Build a farm by clicking on the icon under the economy tab of the construction pane.  "
      "Farms will slowly grow and supply a large portion of food when they are thresked.";
  // Only Kestermole's clip is counted, plus three seconds; the farmer's line that follows is not
  // in the sum.
  tutorial(panel.tutText, "spr_FarmSmall", pane_time(),
           clips_steps({"sfx_P01M04_006"}) + 3 * eng::room_speed);
  say("Kestermole: My soldiers are preparing a push to the north. Until they arrive, help the "
      "farmers rebuild.",
      kKestermole, "sfx_P01M04_006");
  say("Farmer: Thank you for saving my farm! My fields are burnt; give me a farming plot and I "
      "will grow my crops again.",
      nullptr, "sfx_P01M04_012");
}

void granary(obj_ObjectivePanel& panel) {
  scr_expand_building_panel("btnBuildGranary", 1);
  panel.tutText =
      "Build a granary by clicking on the icon under the economy tab of the construction pane.  "
      "Granaries train farmers who will thresk nearby farms..";
  // No clip is counted here, just three seconds, which is 90 steps at 30 a second.
  tutorial(panel.tutText, "spr_Granary", pane_time(), 3 * eng::room_speed);
  // The granary and the farmer are both listed from the start, and the stage waits for both. A
  // granary alone does not move it.
  obj_ObjectiveUnit& granary = new_objective(panel, kObjBuild);
  granary.minGranaries = 1;
  granary.hint = std::string("Build a granary.");
  list_objective(panel, granary);
  obj_ObjectiveUnit& farmer = new_objective(panel, kObjWorkforce);
  farmer.minFarmers = 1;
  farmer.hint = std::string("Train a farmer from the granary.");
  // The apostrophe is the curly one, and the test looks for the spoken line with the same
  // character, so the two texts have to change together.
  farmer.warningText = std::string("Farmer: Don’t forget to hire a worker from the granary.");
  farmer.warningAudio = sound_asset("sfx_P01M04_014");
  // In steps: 60 seconds at 30 a second is 1800. Reminders stop once the farmer is hired.
  farmer.warningTime = kReminderSeconds * eng::room_speed;
  list_objective(panel, farmer);
  say("Farmer: Bless you, Commander! Could you build a granary? I need helping hands.", nullptr,
      "sfx_P01M04_013");
}

void to_the_barricade(obj_ObjectivePanel& panel) {
  obj_ObjectiveUnit& o = new_objective(panel, kObjDestination);
  o.destination = 2;
  o.desc = std::string("Go to the Northern Barricade");
  o.hint = std::string("Follow the road north to the barricade.");
  list_objective(panel, o);
  say("Farmer: They need you in the north. You are welcome back here any time.", nullptr,
      "sfx_P01M04_015");
}

void reclaim_the_north(obj_ObjectivePanel& panel) {
  obj_ObjectiveUnit& o = new_objective(panel, kObjCutscene);
  o.hint = std::string("Reclaim the north!");
  // The timeline is looked up by name at run time, so the string has to match the asset exactly.
  o.timeline_index = eng::asset_get_index("tml_P01M04_reclaim");
  list_objective(panel, o);
  // From here the Zezeru economy runs, so it is already awake when the battle stage begins.
  set_zezeru_ai(1);
}

void the_battle(obj_ObjectivePanel& panel) {
  // This stage ends by time and not by kills: the test sees it finish about 84.5 seconds in, with
  // the timeline 85 seconds long.
  obj_ObjectiveUnit& o = new_objective(panel, kObjSurviveTimeline);
  o.timeline_index = eng::asset_get_index("tml_P01M04_battle");
  o.hint = std::string("Survive the battle");
  list_objective(panel, o);
}

void scr_level_rm_P01M04(obj_ObjectivePanel& panel, double stage) {
  eng::ds_list_clear(panel.objList);
  switch (static_cast<int>(stage)) {
    case 0: the_city(panel); break;
    case 1: the_farms(panel); break;
    case 2: farms_rebuilt(panel); break;
    case 3: granary(panel); break;
    case 4: to_the_barricade(panel); break;
    case 5: reclaim_the_north(panel); break;
    case 6: the_battle(panel); break;
    // Stage 7 in normal play, though any number outside 0 to 6 lands here and wins.
    default: scr_complete_objectives(panel);
  }
}

}  // namespace

// The string is the key under which the script is found, so it must stay the same as the name the
// room asks for.
void register_mission_p01m04() {
  register_mission_script("scr_level_rm_P01M04", scr_level_rm_P01M04);
}

}  // namespace game
