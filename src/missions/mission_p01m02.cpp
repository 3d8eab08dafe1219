// "Riverwatch": at the fortress town Elswerth walks the player through the colony's economy one
// building at a time (a lumber camp and lumberjacks, a wharf and a fisherman, a mining camp and a
// miner, a barracks and two soldiers); the mission ends when the Zezeru huts in the town's mines
// are destroyed. The Zezeru economy stays off throughout.
#include "engine/ds.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "hud_panels/build_panel.h"
#include "missions/chapter1.h"
#include "missions/level_stage.h"
#include "missions/mission_end.h"
#include "missions/mission_script.h"
#include "missions/objective_panel.h"

namespace game {

namespace {

// Names the room for the mission's title. The script name passed at registration is a separate
// literal, so a renamed room has to be changed in both places.
constexpr const char* kRoom = "rm_P01M02";
// Where the scientist makes his home once the town is reached; he stops following the player then.
constexpr double kScientistHomeX = 2432, kScientistHomeY = 160;
constexpr double kPaneSeconds = 10;
// The speaker key handed to say() beside each clip. The "Elswerth:" at the front of a line is
// plain text and is not derived from this key.
constexpr const char* kElswerth = "elswerth";

// Turns the pane's seconds into steps, the unit clips_steps() also works in: at 30 steps a second,
// 10 * 30 = 300. The room speed is read on each call, so the result follows the current rate.
double pane_time() { return kPaneSeconds * eng::room_speed; }

// Stage 0: sets up the mission and asks for the walk to zone 1, the town's west gate. Running it
// again resets the three stocks below, whatever the player has gathered by then.
void arrival(obj_ObjectivePanel& panel) {
  name_mission(panel, "Riverwatch", kRoom);
  obj_ObjectiveUnit& o = new_objective(panel, kObjDestination);
  o.destination = 1;
  o.desc = std::string("Follow the road");
  o.hint = std::string("Follow the road East to the fortress of Riverwatch.");
  // Gold, food and wood, in that order. These three are overwritten, while population, medkits and
  // the rest of the store keep their values.
  set_starting_stock(300, 500, 300);
  eng::each<obj_Controller>([](obj_Controller& c) {
    c.maxEnemyRank = 1;
    c.missUnlock = std::string("rm_P01M03");
  });
  // No later stage switches this back on, so the Zezeru economy sleeps until the mission ends.
  set_zezeru_ai(0);
  panel.restrictTheme = 1;
  panel.loopMusic = 0;
  // None of these nine is a button that a later stage expands; those are the mill, wharf, mine and
  // barracks ones.
  lock_build_buttons({"btnBuildImmturret", "btnBuildPortalDisabler", "btnBuildArmory",
                      "btnBuildWorkshop", "btnBuildGranary", "btnBuildFarm", "btnBuildFish",
                      "btnBuildTree", "btnBuildBush"});
  list_objective(panel, o);
  say("Scientist: Look, the railway! Riverwatch is close, just down this path.", "scientist",
      "sfx_P01M02_001");
}

// Stage 1, begun on entering the town: new music, the greeting, the first building, and the
// scientist sent to his home.
void lumber_camp(obj_ObjectivePanel& panel) {
  change_track("msc_CampaignP01M02track02");
  obj_ObjectiveUnit& o = new_objective(panel, kObjBuild);
  o.minLumbercamps = 1;
  o.hint = std::string("Build a lumber camp near some trees.");
  say("Elswerth: Welcome, Commander. You are the man behind our portal technology, are you not?",
      kElswerth, "sfx_P01M02_002");
  say("Elswerth: Kestermole wants the survivors led back to Roanoke, but there is work to do "
      "here first.",
      kElswerth, "sfx_P01M02_003");
  say("Elswerth: Our miners dug into a Zezeru camp. We lost people and our livelihood with "
      "them. Will you help us?",
      kElswerth, "sfx_P01M02_004");
  say("Elswerth: Start with a lumber camp.", kElswerth, "sfx_P01M02_005");
  list_objective(panel, o);
  panel.tutText =
      "Build a lumber camp by clicking on the icon under the economy tab of the construction "
      "pane";
  // The combined length of the three greeting clips, in steps, handed to tutorial() with the pane.
  // The later stages pass their clip lengths straight on and leave tutLen as it is set here.
  panel.tutLen = clips_steps({"sfx_P01M02_002", "sfx_P01M02_003", "sfx_P01M02_004"});
  tutorial(panel.tutText, "spr_LumberCamp", pane_time(), panel.tutLen);
  release_scientists(kScientistHomeX, kScientistHomeY);
  // The second argument picks the side of the build panel: 1 is the economy, 0 the military.
  scr_expand_building_panel("btnBuildMill", 1);
}

void lumberjacks(obj_ObjectivePanel& panel) {
  obj_ObjectiveUnit& o = new_objective(panel, kObjWorkforce);
  o.minLumberjacks = 2;
  o.hint = std::string(
      "To train a lumber jack click on your lumber camp and hit the '+' icon in the bottom-right "
      "selection panel.");
  say("Elswerth: Now train two workers from the lumber camp.", kElswerth, "sfx_P01M02_006");
  list_objective(panel, o);
  panel.tutText =
      "Train a worker by clicking on your lumber camp and clicking the recruit button in the "
      "bottom-right pane.  The worker will take a few seconds to train.";
  tutorial(panel.tutText, "spr_TutorialRecruit", pane_time(), clips_steps({"sfx_P01M02_005"}));
}

void wharf(obj_ObjectivePanel& panel) {
  obj_ObjectiveUnit& o = new_objective(panel, kObjBuild);
  o.minWharfs = 1;
  o.hint = std::string("Build a wharf on water.");
  say("Elswerth: Our people need food. Build a wharf in the lake.", kElswerth, "sfx_P01M02_007");
  list_objective(panel, o);
  panel.tutText =
      "Build a wharf by clicking on the icon under the economy tab of the construction pane.  "
      "Wharfs MUST be placed in water";
  tutorial(panel.tutText, "spr_Wharf", pane_time(), clips_steps({"sfx_P01M02_006"}));
  scr_expand_building_panel("btnBuildWharf", 1);
}

// Opens no pane of its own; the objective's hint carries the instructions, as it does for the
// miner.
void fisherman(obj_ObjectivePanel& panel) {
  obj_ObjectiveUnit& o = new_objective(panel, kObjWorkforce);
  o.minFishermen = 1;
  o.hint = std::string(
      "To train a Fisher click on your Wharf and hit the '+' icon in the bottom-right selection "
      "panel.");
  say("Elswerth: Now train a fisherman from the wharf.", kElswerth, "sfx_P01M02_008");
  list_objective(panel, o);
}

void mining_camp(obj_ObjectivePanel& panel) {
  obj_ObjectiveUnit& o = new_objective(panel, kObjBuild);
  o.minMiningCamps = 1;
  o.hint = std::string("Build a mining camp near a mountain.");
  say("Elswerth: We will need a mine too. Build one near those rocks.", kElswerth,
      "sfx_P01M02_010");
  list_objective(panel, o);
  panel.tutText =
      "Build a mining camp by clicking on the icon under the economy tab of the construction "
      "pane.  Mining camps only function if placed near loose stone.";
  tutorial(panel.tutText, "spr_MiningCamp", pane_time(), clips_steps({"sfx_P01M02_010"}));
  scr_expand_building_panel("btnBuildMine", 1);
}

void miner(obj_ObjectivePanel& panel) {
  obj_ObjectiveUnit& o = new_objective(panel, kObjWorkforce);
  o.minMiners = 1;
  o.hint = std::string(
      "To train a Miner click on your Mining Camp and hit the '+' icon in the bottom-right "
      "selection panel.");
  say("Elswerth: Train a couple of miners and the work will go faster.", kElswerth,
      "sfx_P01M02_011");
  list_objective(panel, o);
}

// Stage 7 lists two objectives, and both must be met: a barracks without its two soldiers leaves
// the stage at 7. The soldiers' unit is created last so that panel.objective refers to it when the
// next stage starts.
void soldiers(obj_ObjectivePanel& panel) {
  obj_ObjectiveUnit& barracks = new_objective(panel, kObjBuild);
  barracks.minBarracks = 1;
  barracks.hint = std::string("Build a barracks.");
  list_objective(panel, barracks);
  obj_ObjectiveUnit& soldiers = new_objective(panel, kObjWorkforce);
  soldiers.minSoldiers = 2;
  soldiers.hint = std::string(
      "To train a Soldier click on your Barracks and hit the '+' icon in the bottom-right "
      "selection panel.");
  list_objective(panel, soldiers);
  scr_expand_building_panel("btnBuildBarracks", 0);
  panel.tutText =
      "Build a barracks by clicking on the icon under the military tab of the construction pane";
  tutorial(panel.tutText, "spr_Barracks", pane_time(),
           clips_steps({"sfx_P01M02_017", "sfx_P01M02_018"}));
  say("Elswerth: Recruit more workers whenever there is food enough to feed them.", kElswerth,
      "sfx_P01M02_017");
  say("Elswerth: We need soldiers. Build a barracks and train two.", kElswerth, "sfx_P01M02_018");
}

// Stage 8 puts the finished soldiers' objective back by hand, because the dispatcher has just
// emptied the list. That has to happen before the huts' objective is listed, which gives the order
// soldiers, then huts.
void the_mines(obj_ObjectivePanel& panel) {
  say("Elswerth: Now drive the Zezeru out of our mines.", kElswerth, "sfx_P01M02_015");
  // The two soldiers of the last stage stay on the list, already ticked.
  eng::ds_list_add(panel.objList, static_cast<double>(panel.objective));
  list_objective(panel, new_objective(panel, kObjHuts));
}

void scr_level_rm_P01M02(obj_ObjectivePanel& panel, double stage) {
  // Empties the list before any stage fills it, so finished objectives do not pile up.
  // panel.objective is left alone, and the_mines() relies on that.
  eng::ds_list_clear(panel.objList);
  // The stage arrives as a double and is cut to a whole number, so 7.0 runs soldiers(). Once the
  // huts are gone stage 9 falls to the default, which speaks the farewell and completes the
  // mission; any other number without a case would end it too.
  switch (static_cast<int>(stage)) {
    case 0: arrival(panel); break;
    case 1: lumber_camp(panel); break;
    case 2: lumberjacks(panel); break;
    case 3: wharf(panel); break;
    case 4: fisherman(panel); break;
    case 5: mining_camp(panel); break;
    case 6: miner(panel); break;
    case 7: soldiers(panel); break;
    case 8: the_mines(panel); break;
    default:
      say("Elswerth: The town can look after itself now; my deputy will take charge of the base. "
          "The Zezeru have been oddly aggressive lately, so take care on the rest of your "
          "journey.",
          kElswerth, "sfx_P01M02_019");
      scr_complete_objectives(panel);
  }
}

}  // namespace

// The script has internal linkage, so this registration is the way other code reaches it, by name.
// It has to run before the room's first stage is started.
void register_mission_p01m02() {
  register_mission_script("scr_level_rm_P01M02", scr_level_rm_P01M02);
}

}  // namespace game
