// The turrets' line-of-fire test.
#include "defences/line_of_fire.h"

#include "engine/collision.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace game {
namespace {

/// What stops a turret's line, tested in this order.
constexpr const char* kBlockers[] = {"obj_RockWall", "obj_PlayerStructure", "obj_HumanWallLarge"};

/// The reach of the kinds that aim; a kind without one reaches nothing.
double range_of(const eng::Instance& turret) {
  const auto* t = dynamic_cast<const AimingTurret*>(&turret);
  return t ? t->range : -1;
}

}  // namespace

double scr_turret_can_shoot_target(eng::InstanceId turret, eng::InstanceId target) {
  const auto* t = eng::as<eng::Instance>(turret);
  if (!t) return 0;
  if (t->distance_to_object(target) > range_of(*t)) return 0;
  const auto* aim = eng::as<eng::Instance>(target);
  if (!aim) return 0;
  double result = 1;
  eng::with(turret, [&](eng::Instance&) {
    for (const char* kind : kBlockers)
      if (eng::collision_line(t->x, t->y, aim->x, aim->y, eng::objects().find(kind), false, true) !=
          eng::noone) {
        result = 0;
        return;
      }
  });
  return result;
}

}  // namespace game
