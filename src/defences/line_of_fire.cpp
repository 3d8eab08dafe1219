// The turrets' line-of-fire test.
#include "defences/line_of_fire.h"

#include "engine/collision.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace game {
namespace {

/// What stops a turret's line, tested in this order; the city walls come last, as the bombard's
/// line passes them.
constexpr const char* kBlockers[] = {"obj_RockWall", "obj_PlayerStructure", "obj_HumanWallLarge"};

/// The reach of the kinds that aim; a kind without one reaches nothing.
double range_of(const eng::Instance& turret) {
  const auto* t = dynamic_cast<const AimingTurret*>(&turret);
  return t ? t->range : -1;
}

/// Whether the building's box covers the turret's position. Run as the turret.
bool under(const eng::Instance& turret, eng::InstanceId building) {
  return eng::collision_point(turret.x, turret.y, building, false, true) != eng::noone;
}

/// Whether an instance of `kind` lies on the line from the turret to the target, leaving out the
/// building the turret stands on (a barracks carries its gun on the roof). Run as the turret.
bool blocked_by(const eng::Instance& t, const eng::Instance& aim, eng::ObjectIndex kind) {
  const eng::InstanceId first = eng::collision_line(t.x, t.y, aim.x, aim.y, kind, false, true);
  if (first == eng::noone) return false;
  if (!under(t, first)) return true;
  for (const eng::Instance* b : eng::collect(kind))
    if (b->id != t.id && !under(t, b->id) &&
        eng::collision_line(t.x, t.y, aim.x, aim.y, b->id, false, true) != eng::noone)
      return true;
  return false;
}

}  // namespace

bool line_of_fire_clear(eng::InstanceId turret, eng::InstanceId target, bool cityWallsBlock) {
  const auto* t = eng::as<eng::Instance>(turret);
  const auto* aim = eng::as<eng::Instance>(target);
  if (!t || !aim) return false;
  const int kinds = cityWallsBlock ? 3 : 2;
  bool clear = true;
  eng::with(turret, [&](eng::Instance&) {
    for (int k = 0; k < kinds && clear; ++k)
      clear = !blocked_by(*t, *aim, eng::objects().find(kBlockers[k]));
  });
  return clear;
}

double scr_turret_can_shoot_target(eng::InstanceId turret, eng::InstanceId target) {
  const auto* t = eng::as<eng::Instance>(turret);
  if (!t || t->distance_to_object(target) > range_of(*t)) return 0;
  return line_of_fire_clear(turret, target, true) ? 1 : 0;
}

}  // namespace game
