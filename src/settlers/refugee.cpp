// Refugees.
#include "settlers/refugee.h"

#include <cmath>
#include <string>
#include <vector>

#include "dialogue/dialog_controller.h"
#include "enemies/battalion_recipes.h"
#include "enemies/enemy.h"
#include "engine/assets.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/globals.h"
#include "game/mission_tally.h"
#include "game/music.h"
#include "game/sound.h"
#include "game/stock.h"
#include "hud/info_box.h"
#include "hud/message_log.h"
#include "hud/selectable.h"
#include "player/speed.h"
#include "settlers/danger.h"
#include "settlers/paths.h"
#include "settlers/refugee_markers.h"

namespace game {
namespace {

/// The route aims at, and arrival counts from, this far right of and below the point's origin.
constexpr double kGoalOffset = 48;
// A gap of exactly 10 pixels counts as arrived. plan_route() plans only above it, so the two never
// both apply.
constexpr double kArrivalReach = 10;
constexpr double kFallAnimation = 0.5;

// Zero is ruled out because its remainder is 0 as well, and a tally of nothing would pass as a
// multiple.
bool multiple_of(double n, double d) {
  return n > 0 && std::fmod(n, d) == 0;
}

/// The gap from the refugee's box to its goal point, or -1 without a gathering point.
double gap_to_goal(const obj_Refugee& r) {
  // Callers must allow for -1: it is below the arrival reach, so a test of the upper limit alone
  // would take a missing goal for an arrival.
  const eng::Instance* goal = eng::find_active(r.target);
  if (!goal) return -1;
  return r.distance_to_point(goal->x + kGoalOffset, goal->y + kGoalOffset);
}

void say(const char* text, const char* sound) {
  scr_queue_dialog(text, eng::Value(eng::noone), sound_asset(sound));
}

/// The scout's lines for a road: the protect line and the follow-up.
struct RoadLines {
  const char* road;
  const char* protect;
  const char* protect_sound;
  const char* again;
  const char* again_sound;
};
constexpr RoadLines kRoads[] = {
    {"western road", "Scout:  Protect the refugees coming from the west.", "sfx_P02M01_016",
     "Scout:  Another group of refugees is coming from the west.", "sfx_P02M01_009"},
    {"southern road", "Scout:  Protect the refugees coming from the south.", "sfx_P02M01_014",
     "Scout:  Another group of refugees is coming from the south.", "sfx_P02M01_007"},
    {"northern road", "Scout:  Protect the refugees coming from the east.", "sfx_P02M01_015",
     "Scout:  Another group of refugees is coming from the east.", "sfx_P02M01_008"},
};

}  // namespace

void obj_Refugee::events(eng::EventTable<obj_Refugee>& t) {
  t.alarm(3, &obj_Refugee::plan_route);
}

void obj_Refugee::create() {
  obj_PlayerNPC::create();
  // The point is chosen once, here. A refugee made when there is none has no goal, so it neither
  // plans a route nor arrives.
  target = eng::instance_nearest(x, y, eng::object_index_of<obj_RefugeeGatherPoint>());
  add_to_stock("population", -1);  // refugees never count in the colony
  // At 30 steps a second this is a new plan every 10 steps. The alarm is set to 1 below so that
  // the first does not wait that long.
  pathfindingRate = eng::room_speed / 3;
  if (MissionTally* t = mission_tally()) t->refugeesSpawned += 1;
  alarm[3] = 1;
  scr_update_healthbar(*this, x, y - sprite_height() / 2, sprite_width(), sprite_height());
  title = "Refugee";
  desc = "Displaced refugee from the Western Settlement";
  if (auto* box = eng::as<obj_SelectedInfoBox>(infoBox)) box->spriteCentered = 1;
  spriteWalk = eng::asset_get_index("spr_LumberjackWalk01");
  spriteGather = eng::asset_get_index("spr_LumberjackCut01");
  spriteDie = eng::asset_get_index("spr_LumberjackDie01");
  hasBeenSaved = 0;
  // Without its work state the refugee does not go looking for a home or a trade. The watcher in
  // stateAny is kept.
  if (eng::instance_exists(state)) eng::instance_destroy(state);
  state = eng::noone;
}

void obj_Refugee::plan_route() {
  if (gap_to_goal(*this) > kArrivalReach) {
    // Starting again from startSpeed keeps the change made for the last plan from carrying over
    // into this one.
    moveSpeed = startSpeed;
    scr_modify_speed(*this, true);
    scr_find_path(*this, target, kGoalOffset, kGoalOffset);
    sprite_index = spriteWalk;
  }
  // Rearmed whether or not a route was planned, so planning goes on for as long as the refugee
  // exists.
  alarm[3] = pathfindingRate;
}

void obj_Refugee::step() {
  // The parent's step comes first so that a wound still bleeds in the step in which the refugee
  // arrives or dies.
  obj_PlayerNPC::step();
  if (eng::is_true(global.Paused)) return;
  if (const double gap = gap_to_goal(*this); gap >= 0 && gap <= kArrivalReach) {
    if (!eng::is_true(hasBeenSaved)) {
      hasBeenSaved = 1;
      if (MissionTally* t = mission_tally()) {
        // Counted before the test, so the praise comes with the 10th, 20th and 30th refugee saved.
        t->refugeesSaved += 1;
        if (multiple_of(t->refugeesSaved, 10))
          say("Scout:  Keep up the good work!", "sfx_P02M01_012");
      }
    }
    path_end();
    image_index = 0;
    image_speed = 0;
    // Removed on arrival, it takes no more harm this step: one refugee is never both saved and
    // dead.
    instance_destroy();
    return;
  }
  scr_npc_death(*this);
  // Any hp below 1 is death, so a remainder of 0.5 does not keep it alive.
  if (hp < 1) {
    make_corpse(*this, spriteDie);
    if (MissionTally* t = mission_tally()) {
      // Ten is tested before five because each multiple of 10 is also one of 5. The 5th and 15th
      // deaths bring the milder line, the 10th and 20th the harsher, and none brings both.
      t->refugeesDied += 1;
      if (multiple_of(t->refugeesDied, 10))
        say("Scout: What are you going to do? Our people are dying!", "sfx_P02M01_011");
      else if (multiple_of(t->refugeesDied, 5))
        say("Scout:  We can\u2019t let our people die!", "sfx_P02M01_010");
    }
    instance_destroy();
  }
}

double scr_spawn_refugee(double spawnerIndex, bool spawnRefugees) {
  std::vector<obj_RefugeeSpawner*> spawners;
  eng::each<obj_RefugeeSpawner>([&](obj_RefugeeSpawner& s) { spawners.push_back(&s); });
  if (spawners.empty()) return 0;
  // An index outside the list (negative ones too) takes the first road.
  const double pick = std::floor(spawnerIndex);
  obj_RefugeeSpawner& spawner =
      pick >= 0 && pick < spawners.size() ? *spawners[static_cast<size_t>(pick)] : *spawners[0];
  // This branch sends a battalion to the same road instead, and returns before the music, the
  // scout's line and the log entry.
  if (!spawnRefugees) {
    // The spawner has no sprite, so the battalion gathers on its position.
    scr_create_zezeru_battalion(spawner.x, spawner.y);
    return 0;
  }
  scr_change_music_controller_track(sound_asset("msc_CampaignP02M01track02"));
  const MissionTally* t = mission_tally();
  // Must be read before the refugees are made below, since each adds one to refugeesSpawned. With
  // no tally, every group counts as the first.
  const bool first = !t || eng::real_eq(t->refugeesSpawned, 0);
  // The first group always gets the protect line. Later ones get it when the roll of 0 to 2 is not
  // 0, two times in three.
  const bool protect = first || eng::irandom(2) != 0;
  // The road is matched by its exact name; a spawner with any other name brings refugees without a
  // spoken line.
  for (const RoadLines& r : kRoads) {
    if (spawner.name != r.road) continue;
    if (protect)
      say(r.protect, r.protect_sound);
    else
      say(r.again, r.again_sound);
  }
  const double sx = spawner.x, sy = spawner.y;
  const std::string road = spawner.name;
  // One call makes three refugees, set apart around the spawner so that they do not start on the
  // same spot.
  eng::instance_create<obj_Refugee>(sx + 10, sy);
  eng::instance_create<obj_Refugee>(sx - 10, sy - 20);
  eng::instance_create<obj_Refugee>(sx, sy + 15);
  scr_add_to_log("Refugees are arriving from the " + road + "!", false);
  return 0;
}

}  // namespace game
