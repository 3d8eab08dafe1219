// The destination zones.
#include "mission_scripting/destination_objective.h"

#include "engine/math.h"
#include "engine/runtime.h"
#include "missions/objective.h"
#include "player/player.h"

namespace game {

namespace {
constexpr double kReached = -2;  ///< an objective's `destination` once its zone is reached
}  // namespace

void obj_destination_objective::create() { destinationId = 1; }

void obj_destination_objective::events(eng::EventTable<obj_destination_objective>& t) {
  t.collision(&obj_destination_objective::reached);
}

void obj_destination_objective::fields(eng::FieldTable<obj_destination_objective>& t) {
  t.field("destinationId", &obj_destination_objective::destinationId);
}

// Every step he stands in it, until an objective takes it.
void obj_destination_objective::reached(obj_Player&) {
  bool taken = false;
  eng::each<obj_ObjectiveUnit>([&](obj_ObjectiveUnit& o) {
    if (!eng::real_eq(o.destination, destinationId)) return;
    o.destination = kReached;
    taken = true;
  });
  if (taken) instance_destroy();
}

}  // namespace game
