// The enemy battalion: its list of units, and the alarms that keep it on its leader, merge a lone
// survivor into a neighbour and wake it when the player's side comes near.
#include "enemies/battalion.h"

#include "enemies/battalion_membership.h"
#include "engine/collision.h"
#include "engine/ds.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "game/instance_helpers.h"

namespace game {
namespace {
constexpr double kFormationDrop = 32;  ///< pixels below the creation point of the idle goal
constexpr double kMergeReach = 320;    ///< pixels within which a lone unit joins a neighbour
constexpr double kAlertReach = 320;    ///< pixels around the leader that wake an idle battalion
}  // namespace

void obj_Battalion::events(eng::EventTable<obj_Battalion>& t) {
  t.alarm(0, &obj_Battalion::follow_leader);
  t.alarm(1, &obj_Battalion::merge_lone_unit);
  t.alarm(2, &obj_Battalion::watch_for_colony);
}

void obj_Battalion::create() {
  unitList = eng::ds_list_create();
  soloUnit = false;
  dontAttackWalls = true;
  isScout = false;
  barracks = eng::noone;
  attackBonus = moveSpeedBonus = attackSpeedBonus = defenseBonus = 0;
  state = 1;
  alarm[0] = eng::room_speed;
  alarm[1] = eng::room_speed;
  alarm[2] = eng::room_speed;
  startX = x;
  startY = y;
  xx = x;
  yy = y;
  if (eng::collision_point(xx, yy + kFormationDrop, eng::objects().find("obj_Barrier"), false,
                           true) == eng::noone)
    yy += kFormationDrop;
}

void obj_Battalion::destroy() {
  if (eng::ds_exists(unitList, eng::ds_type_list)) eng::ds_list_destroy(unitList);
}

void obj_Battalion::follow_leader() {
  if (!eng::ds_exists(unitList, eng::ds_type_list) || eng::ds_list_size(unitList) == 0) {
    instance_destroy();
    return;
  }
  const auto leader = static_cast<eng::InstanceId>(eng::ds_list_find_value(unitList, 0).real());
  // A leader that has just gone leaves the battalion where it last stood.
  if (const eng::Instance* l = eng::find_active(leader)) {
    x = l->x;
    y = l->y;
  }
  alarm[0] = eng::room_speed;
}

void obj_Battalion::merge_lone_unit() {
  alarm[1] = eng::room_speed;
  const eng::ObjectIndex battalions = eng::object_index_of<obj_Battalion>();
  if (eng::ds_list_size(unitList) != 1 || soloUnit || eng::instance_number(battalions) < 2)
    return;
  // Standing on its own point, this battalion is the nearest; the second is its neighbour.
  nearest = instance_nth_nearest(x, y, battalions, 2);
  const auto* other = eng::as<obj_Battalion>(nearest);
  if (!other || other == this || other->soloUnit || distance_to_object(nearest) >= kMergeReach)
    return;
  const auto lone = static_cast<eng::InstanceId>(eng::ds_list_find_value(unitList, 0).real());
  scr_add_to_battalion(lone, nearest);
  instance_destroy();
}

void obj_Battalion::watch_for_colony() {
  if (eng::real_ne(state, 0)) return;
  const bool seen =
      eng::collision_circle(x, y, kAlertReach, eng::objects().find("obj_Player"), false, true) !=
          eng::noone ||
      eng::collision_circle(x, y, kAlertReach, eng::objects().find("obj_PlayerNPC"), false,
                            true) != eng::noone;
  if (!seen) {
    alarm[2] = eng::room_speed;
    return;
  }
  state = 1;
  if (isScout) eng::each<obj_Battalion>([](obj_Battalion& b) {
      b.state = 1;
      return true;
    });
}

}  // namespace game
