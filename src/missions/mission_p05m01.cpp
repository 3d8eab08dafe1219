// The Belly of the Beast: through the dark halls of the demon ship to its inner chambers. The
// ship has no day: the clock stands at four in the morning and the light stays low.
#include "engine/ds.h"
#include "engine/runtime.h"
#include "game/controller.h"
#include "game/sound.h"
#include "hud_panels/top_panel.h"
#include "missions/chapter5.h"
#include "missions/level_stage.h"
#include "missions/mission_end.h"
#include "missions/mission_script.h"
#include "missions/objective.h"
#include "missions/objective_panel.h"
#include "render/shadow_layers.h"

namespace game {
namespace {

constexpr double kShipLighting = 0.1;
constexpr double kShipHour = 4;

void scr_level_rm_P05M01(obj_ObjectivePanel& panel, double stage) {
  eng::ds_list_clear(panel.objList);
  if (static_cast<int>(stage) != 0) {
    scr_complete_objectives(panel);
    return;
  }
  name_mission(panel, "The Belly of the Beast", "rm_P05M01");
  auto& halls = new_objective(panel, kObjDestination);
  halls.destination = 1;
  halls.desc = std::string("Fight through the Demon spaceship");
  halls.hint = std::string("Fight through the halls to reach the inner chambers");
  panel.musicTheme = sound_asset("msc_CampaignP05M01track01");
  panel.restrictTheme = 1;
  scr_disable_clock();
  eng::each<obj_ShadowLayer>([](obj_ShadowLayer& s) { s.lighting = kShipLighting; });
  eng::each<obj_TopPanel>([](obj_TopPanel& t) { t.cntMinutes = kShipHour; });
  say("Valrin: They’re not going to like intruders.", nullptr, "sfx_P05M01_001");
  say("Kestermole: We need to find a way to get deeper into the ship.", "kestermole",
      "sfx_P05M01_002");
  set_starting_stock(1000, 1000, 1000);
  eng::each<obj_Controller>([](obj_Controller& c) {
    c.missUnlock = std::string("rm_P05M02");
    c.biome = 3;
    c.maxPortals = 5;
  });
  list_objective(panel, halls);
}

}  // namespace

void register_mission_p05m01() { register_mission_script("scr_level_rm_P05M01", scr_level_rm_P05M01); }

}  // namespace game
