// "The Seige of Roanoke": the Zezeru besiege the city; out of their sight the commander sets up a
// camp in a valley with Elswerth's guidance (a teleporter, a worker of each gathering trade,
// walls and turrets, a barracks and two soldiers), destroys the Zezeru huts and beats off the
// two battalions that strike back while three soldiers come to help. Two hidden bonus objectives
// reward finding an abandoned mining camp and an abandoned farm (their scripts are the chapter's
// event scripts).
#include "enemies/battalion.h"
#include "enemies/battalion_recipes.h"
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
#include "soldiers/soldiers.h"

namespace game {

namespace {

// Plays one mission as a row of numbered stages. Whenever a stage begins, the level script empties
// the panel's objective list and calls one stage function, which lists its own objectives and
// queues its lines and tutorial pane. The functions share no variables: what lasts from stage to
// stage sits in the panel, the controller and the room's instances. The two bonus objectives are
// made in stage 0, shown in stage 1 and stay outside the list that is emptied.
constexpr const char* kRoom = "rm_P01M03";
// Both bonuses pay the same amounts. Finding one at the starting stock turns 500 gold into 1000
// and 250 wood into 450, and leaves food alone.
constexpr double kBonusGold = 500, kBonusWood = 200;
constexpr double kPaneSeconds = 10;
constexpr const char* kElswerth = "elswerth";

// A position in room coordinates, the same ones the create calls below take.
struct Point {
  double x, y;
};
// The reinforcements of the counter-attack: where each comes in, and the post it takes.
struct Reinforcement {
  Point spawn, post;
};
// The order counts: soldiers are created in this order, and the mission's test compares their
// posts one by one in it. The first comes in at (1088, 288) and is given (1024, 640) as its post.
constexpr Reinforcement kReinforcements[] = {
    {{1088, 288}, {1024, 640}},
    {{1248, 288}, {1152, 640}},
    {{1152, 224}, {1312, 640}},
};

// Makes a bonus that is never passed to list_objective, so emptying panel.objList at each stage
// does not drop it. The destination number has to differ from those of the main road and the other
// bonus.
void bonus_find(obj_ObjectivePanel& panel, double destination, const char* text,
                const char* script) {
  obj_ObjectiveUnitOptional& o = new_bonus_objective(panel, kObjDestination);
  o.destination = destination;
  // Hiding affects only what is shown. A hidden bonus still completes and pays when its place is
  // reached.
  o.isHidden = 1;
  o.goldReward = kBonusGold;
  o.woodReward = kBonusWood;
  o.hint = std::string(text);
  o.desc = o.hint;
  o.executeScriptOnComplete = std::string(script);
}

void on_the_road(obj_ObjectivePanel& panel) {
  name_mission(panel, "The Seige of Roanoke", kRoom);
  // The last amount is wood, so the mission starts with 250 wood and 500 of both gold and food.
  set_starting_stock(500, 500, 250);
  eng::each<obj_Controller>([](obj_Controller& c) {
    c.maxEnemyRank = 1;
    c.missUnlock = std::string("rm_P01M04");
  });
  panel.musicTheme = sound_asset("msc_CampaignP01M03track02");
  panel.restrictTheme = 1;
  panel.loopMusic = 1;
  lock_build_buttons({"btnBuildImmturret", "btnBuildPortalDisabler", "btnBuildArmory",
                      "btnBuildWorkshop", "btnBuildFish", "btnBuildTree", "btnBuildBush"});
  obj_ObjectiveUnit& o = new_objective(panel, kObjDestination);
  o.destination = 1;
  o.desc = std::string("Follow the road");
  list_objective(panel, o);
  bonus_find(panel, 2, "Find the abandoned mining camp.", "scr_P01M03_mining_camp");
  bonus_find(panel, 3, "Find the abandoned farm.", "scr_P01M03_farm");
}

void teleporter(obj_ObjectivePanel& panel) {
  obj_ObjectiveUnit& o = new_objective(panel, kObjBuild);
  o.minTeleporters = 1;
  list_objective(panel, o);
  // The second argument picks the tab: 0 is the military one, where the pane's text sends the
  // player, and 1 is economy.
  scr_expand_building_panel("btnBuildTeleporter", 0);
  // Reveals both bonuses at once, including one already completed during stage 0.
  eng::each<obj_ObjectiveUnitOptional>([](obj_ObjectiveUnitOptional& b) { b.isHidden = 0; });
  panel.tutText =
      "Build a telepoerter by clicking on the icon under the military tab of the construction "
      "pane.  You will return here when you die if your energy bar (orange, top-right corner of "
      "screen) is full.";
  // Times are in steps, so seconds are multiplied by the room speed: 10 seconds at 30 steps a
  // second is 300. The last argument adds up the two clips spoken below plus three seconds; a line
  // added or replaced there has to be changed in this list too.
  tutorial(panel.tutText, "spr_Teleporter", kPaneSeconds * eng::room_speed,
           clips_steps({"sfx_P01M03_002", "sfx_P01M03_003"}) + 3 * eng::room_speed);
  say("Elswerth: The Zezeru have besieged Roanoke. If we stay out of sight, we can build up our "
      "strength and break the siege.",
      kElswerth, "sfx_P01M03_002");
  say("Elswerth: This valley is a good place for a camp. Start with a teleporter.", kElswerth,
      "sfx_P01M03_003");
}

void workers(obj_ObjectivePanel& panel) {
  obj_ObjectiveUnit& fishermen = new_objective(panel, kObjWorkforce);
  fishermen.minFishermen = 1;
  list_objective(panel, fishermen);
  obj_ObjectiveUnit& lumberjacks = new_objective(panel, kObjWorkforce);
  lumberjacks.minLumberjacks = 1;
  list_objective(panel, lumberjacks);
  obj_ObjectiveUnit& miners = new_objective(panel, kObjWorkforce);
  miners.minMiners = 1;
  say("Elswerth: The teleporter will be your refuge when you are near death. Now train workers "
      "for wood, gold and food.",
      kElswerth, "sfx_P01M03_004");
  list_objective(panel, miners);
}

// Two objectives with their own thresholds, both needed. Four walls and one turret leave the stage
// where it is; one more of each ends it.
void defences(obj_ObjectivePanel& panel) {
  obj_ObjectiveUnit& walls = new_objective(panel, kObjBuild);
  walls.minWalls = 5;
  list_objective(panel, walls);
  obj_ObjectiveUnit& turrets = new_objective(panel, kObjBuild);
  turrets.minAutoturrets = 2;
  say("Elswerth: Build walls and turrets, so that we can hold this camp if we must fall back.",
      kElswerth, "sfx_P01M03_008");
  list_objective(panel, turrets);
}

void soldiers(obj_ObjectivePanel& panel) {
  obj_ObjectiveUnit& barracks = new_objective(panel, kObjBuild);
  barracks.minBarracks = 1;
  list_objective(panel, barracks);
  // This local hides the function of the same name for the rest of the body.
  obj_ObjectiveUnit& soldiers = new_objective(panel, kObjWorkforce);
  soldiers.minSoldiers = 2;
  scr_expand_building_panel("btnBuildBarracks", 0);
  say("Elswerth: It will take more than you alone to break the Zezeru camp. Build a barracks "
      "and train a couple of soldiers.",
      kElswerth, "sfx_P01M03_009");
  list_objective(panel, soldiers);
}

void the_huts(obj_ObjectivePanel& panel) {
  change_track("msc_CampaignP01M03track03");
  // No threshold is set here: the objective ends when the Zezeru huts in the room are gone.
  list_objective(panel, new_objective(panel, kObjHuts));
  say("Elswerth: You are strong enough now to clear the Zezeru from the area. The others will "
      "keep them busy at the front.",
      kElswerth, "sfx_P01M03_010");
}

void counter_attack(obj_ObjectivePanel& panel) {
  scr_create_zezeru_battalion(128, 544, 1, true);
  scr_create_zezeru_battalion(1920, 640, 0, true);
  obj_ObjectiveUnit& o = new_objective(panel, kObjKillEnemies);
  o.hint = std::string("Defeat the remaining Zezeru.");
  list_objective(panel, o);
  for (const Reinforcement& r : kReinforcements) {
    auto* soldier =
        eng::as<obj_PlayerSoldierProp>(eng::instance_create<obj_PlayerSoldierProp>(r.spawn.x,
                                                                                    r.spawn.y));
    // A soldier that could not be created is skipped, and the others still come.
    if (!soldier) continue;
    soldier->homeX = r.post.x;
    soldier->homeY = r.post.y;
  }
  // Reaches every battalion in the room, not just the two created above, so one left idle since
  // earlier stages joins the attack.
  eng::each<obj_Battalion>([](obj_Battalion& b) { b.state = 1; });
}

void scr_level_rm_P01M03(obj_ObjectivePanel& panel, double stage) {
  // Without this the finished objectives of the last stage would stay listed beside the new ones.
  eng::ds_list_clear(panel.objList);
  // The cast cuts toward zero, so 0.7 still plays stage 0. A number outside 0 to 6, negative ones
  // included, falls to the default and wins the mission.
  switch (static_cast<int>(stage)) {
    case 0: on_the_road(panel); break;
    case 1: teleporter(panel); break;
    case 2: workers(panel); break;
    case 3: defences(panel); break;
    case 4: soldiers(panel); break;
    case 5: the_huts(panel); break;
    case 6: counter_attack(panel); break;
    default:
      say("Elswerth: Great work! Now get inside the city before the next assault on Roanoke.",
          kElswerth, "sfx_P01M03_012");
      scr_complete_objectives(panel);
  }
}

}  // namespace

// The script is local to its namespace, so this registration by name is how the rest of the game
// reaches it.
void register_mission_p01m03() {
  register_mission_script("scr_level_rm_P01M03", scr_level_rm_P01M03);
}

}  // namespace game
