// Dawn and dusk, the ambient-light phase of the clock, and the cutscene clock jump.
#include "session/day_cycle.h"

#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "enemy_command/controllers.h"
#include "enemy_command/deep_dwellers.h"
#include "enemy_command/portals.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/particles.h"
#include "engine/runtime.h"
#include "engine/scripts.h"
#include "engine/value.h"
#include "game/controller.h"
#include "game/globals.h"
#include "game/music.h"
#include "game/run_record.h"
#include "hud/text_emitter.h"
#include "hud_panels/top_panel.h"
#include "lighting/beam.h"
#include "player/flashlight.h"
#include "player/player.h"
#include "render/shadow_layers.h"
#include "soldiers/soldiers.h"

namespace game {
namespace {

// Food eaten per head at dawn; the cost text over the commander shows its own, smaller figure.
constexpr double kFoodPerHead = 60;
constexpr double kShownFoodPerHead = 20;
constexpr double kDemonFaction = 1;
constexpr int kRecallParticles = 5;
// The shadow layer's phase at dawn and at dusk.
constexpr double kDawnLighting = 0.4;
constexpr double kDuskLighting = 0.983;
constexpr double kDawnHour = 6;
constexpr double kDuskHour = 20;
constexpr double kMorningJumpHour = 8;
constexpr const char* kFlashlightHint = "It's dark! Press 'F' to turn on your flashlight";

// The field names do not match their use: cntMinutes holds the hour, cntTens the tens of minutes
// and cntSeconds the single minutes. All three are written, so a clock at 20:34 set to 6 reads
// 06:00 and not 06:34.
void set_clock(double hour) {
  eng::each<obj_TopPanel>([&](obj_TopPanel& clock) {
    clock.cntSeconds = 0;
    clock.cntTens = 0;
    clock.cntMinutes = hour;
  });
}

void set_shadow_lighting(double phase) {
  eng::each<obj_ShadowLayer>([&](obj_ShadowLayer& layer) { layer.lighting = phase; });
}

void set_prop_flashlights(bool on) {
  eng::each<obj_PlayerSoldierProp>(
      [&](obj_PlayerSoldierProp& prop) { set_beam_active(prop.flashlight, on); });
}

// The map id is read from the controller at each call, so nothing here keeps an id from an earlier
// room.
eng::DsId stock() {
  return eng::get(eng::object_index_of<obj_Controller>(), &obj_Controller::itemMap, eng::DsId{-1});
}

double population() {
  return eng::ds_map_find_value(stock(), "population").real();
}

/// The colony eats; a shortage empties the store and starts a famine that lasts the room.
void eat() {
  const double food = eng::ds_map_find_value(stock(), "food").real();
  const double need = population() * kFoodPerHead;
  // The test is strict: 3 heads need 180, so 180 food is just enough and leaves 0, while 179 is
  // also reduced to 0 but starts the famine. With no heads the need is 0 and the store is
  // unchanged.
  if (eng::real_lt(food, need)) {
    eng::ds_map_set(stock(), "food", 0);
    global.Famine = 1;
  } else {
    eng::ds_map_set(stock(), "food", food - need);
  }
}

// The sparks are placed from the demon's own position, so they must be made before it is
// destroyed.
void recall(eng::Instance& demon) {
  eng::part_particles_create(global.P_System, demon.x, demon.y, global.Part_DemonRecall,
                             kRecallParticles);
  demon.instance_destroy();
}

/// Roaming demons leave with the night; posted ones and other factions stay.
void recall_demons() {
  eng::each<obj_Demon>([](obj_Demon& demon) { recall(demon); });
  eng::each<obj_GenericEnemy>([](obj_GenericEnemy& enemy) {
    if (eng::real_eq(enemy.faction, kDemonFaction) && !eng::is_true(enemy.isStationary))
      recall(enemy);
  });
}

// Food is read before eat() changes it, because the run record takes the amounts on both sides of
// the meal. Nothing here checks whether it is already day, so a second call feeds the colony and
// raises Level again.
void dawn() {
  global.Day = 1;
  const double food_before = eng::ds_map_find_value(stock(), "food").real();
  eat();
  note_day_change(true, food_before, eng::ds_map_find_value(stock(), "food").real());
  eng::each<obj_Player>([](obj_Player& player) { player.dailyCost = 0; });
  eng::each<obj_PlayerSoldier>([](obj_PlayerSoldier& soldier) { soldier.dailyCost = 0; });
  // Without a commander there is nowhere to show the cost, but the food has been eaten all the
  // same. For 3 heads the store loses 180 and the text says 60.
  if (obj_Player* player = commander())
    scr_cost_emitter(player->x, player->y, 0, 0, population() * kShownFoodPerHead);
  global.Level += 1;
  change_music_for_time_of_day(1);
  recall_demons();
  eng::each<obj_MobSpawner>([](obj_MobSpawner& portal) { portal.instance_destroy(); });
  set_shadow_lighting(kDawnLighting);
  set_clock(kDawnHour);
  set_prop_flashlights(false);
}

void dusk() {
  global.Day = 0;
  note_day_change(false, 0, 0);
  change_music_for_time_of_day(0);
  set_shadow_lighting(kDuskLighting);
  // An alarm of 1 runs out on the next step, so the portal controller acts just after dusk and not
  // inside this call.
  eng::each<obj_PortalController>([](obj_PortalController& portals) { portals.alarm[0] = 1; });
  // The hint needs both a flashlight that is off and a commander to stand over; the rest of dusk
  // goes on without them.
  if (!eng::is_true(scr_check_flashlight())) {
    if (obj_Player* player = commander()) {
      const eng::InstanceId hint = eng::instance_create<obj_TextEmitter>(player->x, player->y);
      if (auto* text = eng::as<obj_TextEmitter>(hint)) text->text = kFlashlightHint;
    }
  }
  set_clock(kDuskHour);
  set_prop_flashlights(true);
}

}  // namespace

void scr_toggle_day(double day) {
  if (eng::is_true(day)) {
    dawn();
  } else {
    dusk();
  }
}

// The bands are chosen by the whole hour alone, so 13:59 still counts as midday and 01:59 as
// night. Minutes only matter on the two slopes, from 02:00 to 09:59 and from 14:00 to 21:59.
double scr_calculate_ambient_daylight() {
  const eng::InstanceId clock = eng::object_index_of<obj_TopPanel>();
  const double h = eng::get(clock, &obj_TopPanel::cntMinutes);
  const double tens = eng::get(clock, &obj_TopPanel::cntTens);
  const double units = eng::get(clock, &obj_TopPanel::cntSeconds);
  if (eng::real_ge(h, 10) && eng::real_le(h, 13)) return 0.6;
  if (eng::real_ge(h, 22) || eng::real_le(h, 1)) return 0.2;
  // Tens of minutes count as sixths of an hour but single minutes as hundredths, so 09:59 gives 9
  // + 0.8333 + 0.09 = 9.9233 and a phase of about 0.596.
  const double t = h + tens * 0.166666666666667 + units * 0.01;
  if (eng::real_gt(h, 1) && eng::real_lt(h, 10)) return (t - 2) / 8 * 0.4 + 0.2;
  if (eng::real_gt(h, 13) && eng::real_lt(h, 22)) {
    double r = (t - 14) / 8 * 0.6 + 0.6;
    // At 19:20 the phase is exactly 1 and stays. At 19:30 it is 1.0125 and wraps to 0.0125, from
    // where it climbs towards the 0.2 of night.
    if (eng::real_gt(r, 1)) r -= 1;
    return r;
  }
  return eng::get(eng::object_index_of<obj_ShadowLayer>(), &obj_ShadowLayer::lighting);
}

// The morning range includes 6 and excludes 20, so an hour of 5 is an evening jump. The clock is
// set before dawn() or dusk(), which set it again: a morning jump at night ends at 06:00, and
// 08:00 stands only when it was already day.
void scr_timejump(double hour) {
  if (eng::real_ge(hour, kDawnHour) && eng::real_lt(hour, kDuskHour)) {
    set_clock(kMorningJumpHour);
    if (!eng::is_true(global.Day)) dawn();
  } else {
    set_clock(kDuskHour);
    if (eng::is_true(global.Day)) dusk();
  }
}

void register_day_cycle_scripts() {
  // The cutscene timelines jump the clock by the script's name.
  eng::script_register("scr_timejump", [](const std::vector<eng::Value>& args) {
    // A call without an argument counts as hour 0 and so jumps to the evening.
    scr_timejump(args.empty() ? 0.0 : args[0].real());
    return eng::Value();
  });
}

}  // namespace game
