// The Guarded Pass: a Zezeru encampment blocks the snowy road to the monastery. The colony arms
// itself at an armory, tears down the encampment's huts, and when Kestermole's reinforcements
// open a gap in the Zezeru wall, finishes off the rest.
#include "engine/ds.h"
#include "engine/object.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/sound.h"
#include "hud_panels/build_panel.h"
#include "lighting/lut.h"
#include "missions/chapter2.h"
#include "missions/level_stage.h"
#include "missions/mission_end.h"
#include "missions/mission_script.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"
#include "missions/tutorial_pane.h"

namespace game {
namespace {

// Each call sets up a single stage of the mission. The stage function empties the panel's
// objective list, then one case queues the spoken lines, shows a tutorial pane where there is one
// and lists the objectives that must be met. Stage 0 also prepares the controller, the music and
// the look of the room, so it has to run before the others. Stage 3 changes the room itself by
// placing reinforcements and removing wall segments at the fixed points below. Any stage past 3
// wins the mission.
struct Point {
  double x, y;
};
constexpr Point kKestermole{1536, 3968};
constexpr Point kSoldiers[] = {{1600, 4000}, {1568, 4032}, {1472, 3968}};
/// The wall segments nearest to these points fall to open the gap, in this order.
constexpr Point kGap[] = {{800, 1632}, {800, 1600}, {800, 1568}, {832, 1600}, {768, 1600}};

// Objects are looked up by name, so this code needs no soldier types. Nothing checks for men
// already there: each call adds one Kestermole and three soldiers.
void send_reinforcements() {
  eng::instance_create(kKestermole.x, kKestermole.y, eng::objects().find("obj_Kestermole"));
  const eng::ObjectIndex soldier = eng::objects().find("obj_PlayerSoldier");
  for (const Point& p : kSoldiers) eng::instance_create(p.x, p.y, soldier);
}

void open_the_gap() {
  const eng::ObjectIndex wall = eng::objects().find("obj_ZezeruWall");
  // The nearest segment is sought afresh for each point, after the previous one is gone, so points
  // close together still take different segments. With segments every 32 along y 1600, the first
  // point takes x 800, the next two take 768 and 832, then 832 finds 864 and 768 finds 736.
  for (const Point& p : kGap) {
    const eng::InstanceId nearest = eng::instance_nearest(p.x, p.y, wall);
    // With no wall left the search gives noone; the point is skipped and the rest of the stage
    // still goes on.
    if (nearest != eng::noone) eng::instance_destroy(nearest);
  }
}

void scr_level_rm_P02M02(obj_ObjectivePanel& panel, double stage) {
  eng::ds_list_clear(panel.objList);
  // The fraction is cut off, so 2.9 would run stage 2.
  switch (static_cast<int>(stage)) {
    case 0: {
      name_mission(panel, "The Guarded Pass", "rm_P02M02");
      obj_Controller& c = *eng::first<obj_Controller>();
      c.biome = 1;
      // Set here but needed at the victory, when this room is opened in the campaign.
      c.missUnlock = std::string("rm_P02M03");
      panel.musicTheme = sound_asset("msc_CampaignP02M01track01");
      panel.restrictTheme = 1;
      scr_set_lut("winter");
      say("Elswerth: A Zezeru encampment blocks the road. We have to break through it to reach the "
          "monastery.",
          "elswerth", "sfx_P02M02_001");
      say("Elswerth: We are gathering resources, but we will need stronger weapons to break into "
          "their camp.",
          "elswerth", "sfx_P02M02_002");
      say("Elswerth: Build an armory and arm yourself with better guns.", "elswerth",
          "sfx_P02M02_003");
      scr_expand_building_panel("btnBuildArmory", 0);
      panel.tutText =
          "Build an armory by clicking on the icon under the Military tab of the construction "
          "pane.  The armory allows you to purchase weapons and medkits.";
      // The delay is the length of the three clips plus three seconds, counted in steps, so the
      // pane waits for the speech to end. Keep the clip names here the same as those spoken above.
      tutorial(panel.tutText, "spr_Armory", eng::room_speed * 10,
               clips_steps({"sfx_P02M02_001", "sfx_P02M02_002", "sfx_P02M02_003"}) + eng::room_speed * 3);
      obj_ObjectiveUnit& armory = new_objective(panel, kObjBuild);
      armory.minArmories = 1;
      armory.hint = std::string("Build an armory.");
      list_objective(panel, armory);
      break;
    }
    case 1: {
      say("Elswerth: Buy assault rifles from the armory.", "elswerth", "sfx_P02M02_004");
      say("Elswerth: Buy medkits too, so you can heal during the battle.", "elswerth",
          "sfx_P02M02_005");
      panel.tutText =
          "Purchase ammo and medkits by clicking on the armory and clicking the buttons in the "
          "bottom-right corner..";
      tutorial(panel.tutText, "spr_Health", eng::room_speed * 10,
               clips_steps({"sfx_P02M02_004", "sfx_P02M02_005"}) + eng::room_speed * 3);
      obj_ObjectiveUnit& medkits = new_objective(panel, kObjSupplies);
      // Medkits already held count: a colony starting with 3 needs to buy only 2.
      medkits.minHealthPack = 5;
      medkits.hint = std::string("Buy health packs from your armory.");
      list_objective(panel, medkits);
      obj_ObjectiveUnit& ammo = new_objective(panel, kObjSupplies);
      ammo.minAssaultRifleAmmo = 450;
      ammo.hint = std::string("Buy ammo from your armory.");
      // Both objectives are listed, and the stage lasts until both are met; five medkits without
      // the rounds do not end it.
      list_objective(panel, ammo);
      break;
    }
    case 2:
      say("Elswerth: Start the attack when you are ready.", "elswerth", "sfx_P02M02_006");
      list_objective(panel, new_objective(panel, kObjHuts));
      break;
    case 3: {
      send_reinforcements();
      open_the_gap();
      say("Kestermole: Sorry it took us so long.", "kestermole", "sfx_P02M02_007");
      say("Elswerth: The main fortress lies beyond the ravine.", "elswerth", "sfx_P02M02_008");
      // The music is already playing by now, so the track is changed directly instead of through
      // the panel's theme as in stage 0.
      change_track("msc_CampaignP02M02track01");
      obj_ObjectiveUnit& rest = new_objective(panel, kObjKillEnemies);
      rest.hint = std::string("Defeat the remaining Zezeru.");
      list_objective(panel, rest);
      break;
    }
    default:
      say("Kestermole: Let the rest of the Zezeru scatter. The path to the monastery is open.",
          "kestermole", "sfx_P02M02_009");
      scr_complete_objectives(panel);
  }
}

}  // namespace

// The stage function is local to this file, so registering it under its script name is how it is
// reached from outside.
void register_mission_p02m02() { register_mission_script("scr_level_rm_P02M02", scr_level_rm_P02M02); }

}  // namespace game
