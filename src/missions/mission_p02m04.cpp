// Aurawatch Monastery: while the portal is rebuilt the colony upgrades its defences and holds out
// through two great Zezeru assaults, each a span of days with the Zezeru economy switched on and
// twelve battalions marching out of the pass.
#include "enemies/battalion.h"
#include "enemies/battalion_recipes.h"
#include "enemy_command/zezeru_controller.h"
#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/sound.h"
#include "missions/chapter2.h"
#include "missions/level_stage.h"
#include "missions/mission_end.h"
#include "missions/mission_script.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"

namespace game {
namespace {

// Alternates preparation and assault over a run of days. Stage 0 asks for upgraded defences,
// stages 1 and 3 wait for a day, stages 2 and 4 launch an assault, and any later stage wins. An
// assault start combines a ready-made wave, resources for the Zezeru controller and two switches
// on it, which stage 3 turns off again for the break. The controllers of both sides must already
// stand in the room, as they are used without a check.
constexpr double kPassY = 2752;
constexpr double kPassX[] = {256, 448, 832, 992, 1504, 1760};
constexpr double kAssaultResources = 1000;

/// Six lone Destroyers, then one battalion of each of the compositions 0 to 5, along the pass, all
/// attacking and made in full whatever the day.
void send_assault_wave() {
  for (double x : kPassX) scr_create_zezeru_battalion(x, kPassY, 5, true, true);
  double composition = 0;
  // The composition goes up by one with each x, so 256 gets 0, 448 gets 1 and 1760 gets 5. These
  // stand on the same six spots as the battalions of the loop above, which makes twelve in a wave.
  for (double x : kPassX) scr_create_zezeru_battalion(x, kPassY, composition++, true, true);
}

void every_battalion_attacks() {
  // Reaches every battalion in the room, including those made before the assault, which the wave's
  // own attack setting does not cover.
  eng::each<obj_Battalion>([](obj_Battalion& b) { b.state = 1; });
}

obj_ZezeruController& zezeru() { return *eng::first<obj_ZezeruController>(); }

void assault_music() { change_track("msc_CampaignP02M04track01"); }

void day_objective(obj_ObjectivePanel& panel, double day, const char* hint) {
  obj_ObjectiveUnit& days = new_objective(panel, kObjSurviveDays);
  // The day marks passed in are 3, 5, 7 and 10 for stages 1 to 4. They have to keep rising, since
  // each stage waits for a later day than the one before.
  days.minDay = day;
  days.hint = std::string(hint);
  list_objective(panel, days);
}

void scr_level_rm_P02M04(obj_ObjectivePanel& panel, double stage) {
  eng::ds_list_clear(panel.objList);
  switch (static_cast<int>(stage)) {
    case 0: {
      name_mission(panel, "Aurawatch Monastery", "rm_P02M04");
      obj_Controller& c = *eng::first<obj_Controller>();
      c.biome = 1;
      panel.musicTheme = sound_asset("msc_CampaignP02M01track01");
      panel.restrictTheme = 1;
      say("Elswerth: Construction of the portal has begun.", "elswerth", "sfx_P02M04_001");
      say("Kestermole: Our scouts report the Zezeru gathering in the pass. Build up the defences "
          "and hold out as long as you can.",
          "kestermole", "sfx_P02M04_002");
      say("Kestermole: The defences must be upgraded to hold back the assault.", "kestermole",
          "sfx_P02M04_003");
      say("Kestermole: Upgrade some of the walls and turrets.", "kestermole", "sfx_P02M04_004");
      // The Zezeru economy stays off while the colony prepares; stage 2 switches it on.
      set_zezeru_ai(0);
      set_starting_stock(1000, 1000, 1000);
      c.maxPortals = 1;
      zezeru().maxBattalions = 20;
      c.missUnlock = std::string("rm_P03M01");
      obj_ObjectiveUnit& upgrades = new_objective(panel, kObjUpgradeStructures);
      upgrades.minUpgradedWalls = 4;
      // Walls and turrets are counted apart: four walls without a turret are not enough.
      upgrades.minUpgradedTurrets = 1;
      upgrades.hint = std::string("Upgrade defensive structures");
      list_objective(panel, upgrades);
      break;
    }
    case 1:
      say("Kestermole: Good work. The Zezeru are gathering and will be here soon.", "kestermole",
          "sfx_P02M04_005");
      day_objective(panel, 3, "Prepare for a large Zezeru assault");
      break;
    case 2:
      say("Kestermole: They are here! Brace yourselves!", "kestermole", "sfx_P02M04_006");
      zezeru().aiIsActive = 1;
      // Added to what the Zezeru already hold, so 300 in store becomes 1300.
      zezeru().resources += kAssaultResources;
      assault_music();
      // Covers battalions made later in the assault, while the call at the end of this case turns
      // those already there.
      zezeru().newBattalionsAttack = 1;
      day_objective(panel, 5, "Survive the Zezeru attack");
      send_assault_wave();
      every_battalion_attacks();
      break;
    case 3:
      say("Kestermole: A break in the attack, but it is not over yet.", "kestermole",
          "sfx_P02M04_007");
      // Both switches go off together for the break. Battalions already in the field keep their
      // state, so their attack is not called off here.
      zezeru().aiIsActive = 0;
      zezeru().newBattalionsAttack = 0;
      day_objective(panel, 7, "Prepare for the next Zezeru attack");
      break;
    case 4:
      say("Kestermole: They are attacking again!", "kestermole", "sfx_P02M04_008");
      // The same wave as in stage 2, sent again in full; only the day to hold out for differs,
      // three days on instead of two.
      send_assault_wave();
      zezeru().aiIsActive = 1;
      zezeru().newBattalionsAttack = 1;
      every_battalion_attacks();
      zezeru().resources += kAssaultResources;
      assault_music();
      day_objective(panel, 10, "Survive the Zezeru attack");
      break;
    // The closing line is queued before the objectives are completed, and the victory opens the
    // room named in stage 0.
    default:
      say("Elswerth: The Zezeru are killing each other! Another tribe has shown up.", "elswerth",
          "sfx_P02M04_013");
      scr_complete_objectives(panel);
  }
}

}  // namespace

// The name has to match the script name the room's stages are looked up by.
void register_mission_p02m04() { register_mission_script("scr_level_rm_P02M04", scr_level_rm_P02M04); }

}  // namespace game
