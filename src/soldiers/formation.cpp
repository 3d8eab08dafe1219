// The battalion's tick, its formation moves and the follow and guard switch.
#include "economy/hubs.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/instance_helpers.h"
#include "player/player.h"
#include "player/speed.h"
#include "settlers/paths.h"
#include "soldiers/battalion.h"
#include "soldiers/soldiers.h"

namespace game {
namespace {

// Keeps a player's battalion together and moves it. The tick, run by alarm 0, renews itself once a
// second, adopts barracks and holds the battalion's position on its leader. A move order walks the
// leader to the goal and gives the other units spots beside the path it found. The follow
// functions switch a unit, or its whole battalion, in and out of the player's followers list. They
// all work on unitList, where entry 0 is the leader.
constexpr double kFileOffset = 20;  // pixels beside the leader's path
constexpr double kFileShort = 60;   // pixels short of the leader's goal

eng::InstanceId unit_at(eng::DsId list, int i) {
  return static_cast<eng::InstanceId>(eng::ds_list_find_value(list, i).real());
}

/// The unit's walk to its spot at its speed on the ground under it.
void walk_to_spot(obj_PlayerNPC& unit, Follower& spot) {
  // Starting again from startSpeed keeps the ground's effect on an earlier walk from carrying over
  // into this one.
  unit.moveSpeed = unit.startSpeed;
  scr_modify_speed(unit, true);
  scr_find_path_coords(unit, spot.homeX, spot.homeY);
}

// With no player the result is -1, which set_following's ds_exists check turns away.
eng::DsId followers() {
  return eng::get(eng::object_index_of<obj_Player>(), &obj_Player::followers, eng::DsId{-1});
}

// The flag is set even when there is no list to change. Adding does not look for an earlier entry;
// removing takes out the first one found and does nothing if there is none.
void set_following(eng::InstanceId id, Follower& unit, bool on) {
  const eng::DsId list = followers();
  unit.follow = on ? 1 : 0;
  if (!eng::ds_exists(list, eng::ds_type_list)) return;
  if (on) {
    eng::ds_list_add(list, static_cast<double>(id));
  } else if (const int at = eng::ds_list_find_index(list, static_cast<double>(id)); at >= 0) {
    eng::ds_list_delete(list, at);
  }
}

}  // namespace

void obj_PlayerSoldierBattalion::events(eng::EventTable<obj_PlayerSoldierBattalion>& t) {
  t.alarm(0, &obj_PlayerSoldierBattalion::tick);
}

void obj_PlayerSoldierBattalion::tick() {
  if (barracks == eng::noone) {
    // A battalion left without a barracks takes over every barracks whose battalion is empty.
    eng::each<obj_Barracks>([&](obj_Barracks& b) {
      const auto* theirs = eng::as<BattalionFields>(b.battalion);
      if (!theirs || eng::ds_list_size(theirs->unitList) != 0) return;
      b.battalion = id;
      barracks = b.id;
      // From here on both share one list, so whoever enters the barracks' list is in this
      // battalion too.
      b.workerList = unitList;
    });
  }
  if (eng::ds_list_size(unitList) > 0) {
    // A leader that is not active leaves the battalion at its last position.
    if (const eng::Instance* leader = eng::find_active(unit_at(unitList, 0))) {
      x = leader->x;
      y = leader->y;
    }
  } else if (barracks == eng::noone) {
    // Only a battalion with neither units nor barracks goes; returning here leaves the alarm
    // unset. One with a barracks waits empty for recruits.
    instance_destroy();
    return;
  }
  alarm[0] = eng::room_speed;
}

void obj_PlayerSoldierBattalion::destroy() {
  if (eng::ds_exists(unitList, eng::ds_type_list)) eng::ds_list_destroy(unitList);
}

double scr_move_player_soldier_battalion(eng::InstanceId battalion, double gx, double gy) {
  auto* b = eng::as<obj_PlayerSoldierBattalion>(battalion);
  if (!b) return 0;
  b->dir = 0;
  // Cleared first, so that if the leader finds no path the others keep their spots instead of
  // lining up along an old one.
  b->leaderPath = eng::noone;
  if (!eng::ds_exists(b->unitList, eng::ds_type_list) || eng::ds_list_size(b->unitList) == 0) {
    eng::instance_destroy(battalion);
    return 0;
  }
  eng::with(battalion, [&](eng::Instance&) {
    for (int i = 0; i < eng::ds_list_size(b->unitList); ++i) {
      const eng::InstanceId id = unit_at(b->unitList, i);
      auto* unit = eng::as<obj_PlayerNPC>(id);
      auto* spot = eng::as<Follower>(id);
      if (!unit || !spot) continue;
      if (i == 0) {
        spot->homeX = gx;
        spot->homeY = gy;
        unit->moveSpeed = unit->startSpeed;
        scr_modify_speed(*unit, true);
        b->leaderPath = scr_find_path_coords(*unit, spot->homeX, spot->homeY);
        // The way back from the leader's heading, from which the side offsets are turned.
        b->dir = unit->direction + 180;
        continue;
      }
      if (b->leaderPath == eng::noone) continue;
      spot->leaderPath = b->leaderPath;
      // With the leader heading 0, dir is 180: odd entries go to 180 - 90 = 90 and even ones to
      // 180 + 90 = 270, on opposite sides of the path.
      spot->dirMod = eng::is_true(is_odd(i)) ? -90 : 90;
      spot->pathLength = eng::path_get_length(spot->leaderPath);
      // A path without length would make the division below meaningless; the unit keeps its old
      // spot.
      if (!(spot->pathLength > 0)) continue;
      // A share of the path, not pixels: on a path of 300 pixels it is 1 - 60 / 300 = 0.8, the
      // point 240 pixels along.
      spot->pathPos = 1 - kFileShort / spot->pathLength;
      spot->homeX = eng::path_get_x(spot->leaderPath, spot->pathPos) +
                    eng::lengthdir_x(kFileOffset, b->dir + spot->dirMod);
      spot->homeY = eng::path_get_y(spot->leaderPath, spot->pathPos) +
                    eng::lengthdir_y(kFileOffset, b->dir + spot->dirMod);
      walk_to_spot(*unit, *spot);
    }
  });
  return 0;
}

double scr_follow_player(obj_PlayerNPC& unit, double on) {
  auto* self = dynamic_cast<Follower*>(&unit);
  if (!self) return 0;
  const bool switch_on = eng::is_true(on);
  const auto* b = eng::as<BattalionFields>(unit.battalion);
  if (b && eng::ds_exists(b->unitList, eng::ds_type_list)) {
    for (int i = 0; i < eng::ds_list_size(b->unitList); ++i) {
      const eng::InstanceId id = unit_at(b->unitList, i);
      if (auto* member = eng::as<Follower>(id)) set_following(id, *member, switch_on);
    }
  } else if (switch_on != eng::is_true(self->follow)) {
    // Reached only when the flag really changes, so a lone unit already following is not listed
    // twice.
    set_following(unit.id, *self, switch_on);
  }
  // A unit that has already left its battalion (one going, in its Destroy) is no longer among
  // the members: it leaves the followers all the same, so none of them is a dead id.
  if (!switch_on) set_following(unit.id, *self, false);
  return 0;
}

// The asked unit's own flag decides for its whole battalion: if it follows, all members are told
// to stop.
double scr_soldier_toggle_follow(obj_PlayerNPC& self) {
  const auto* f = dynamic_cast<const Follower*>(&self);
  return scr_follow_player(self, f && f->follow > 0.5 ? 0 : 1);
}

}  // namespace game
