// The objectives' building plots.
#include "mission_scripting/building_objective_plot.h"

#include "engine/collision.h"
#include "engine/debug.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "missions/objective_panel.h"

namespace game {

void obj_BuildingObjectivePlot::create() {
  isOccupied = 0;
  targetObject = "obj_PortalDisabler";
  refreshRate = eng::room_speed / 3;
  alarm[0] = refreshRate;
  alarm[1] = 1;
}

void obj_BuildingObjectivePlot::events(eng::EventTable<obj_BuildingObjectivePlot>& t) {
  t.alarm(0, &obj_BuildingObjectivePlot::look);
  t.alarm(1, &obj_BuildingObjectivePlot::find_target);
}

void obj_BuildingObjectivePlot::fields(eng::FieldTable<obj_BuildingObjectivePlot>& t) {
  t.field("targetObject", &obj_BuildingObjectivePlot::targetObject);
  t.field("refreshRate", &obj_BuildingObjectivePlot::refreshRate);
}

// A step after creation, so that the room's choice of building counts. A name that is no object
// is reported, and the plot then counts nothing.
void obj_BuildingObjectivePlot::find_target() {
  targetObjectIndex = eng::objects().find(targetObject);
  if (targetObjectIndex < 0) {
    eng::show_debug_message("obj_BuildingObjectivePlot: no object named " + targetObject);
    targetObjectIndex = eng::noone;
  }
}

// A building still asleep under its construction site is not found, and a site on the spot
// holds the count back until it is done.
void obj_BuildingObjectivePlot::look() {
  alarm[0] = refreshRate;
  collisionObject =
      targetObjectIndex == eng::noone ? eng::noone : instance_place(x, y, targetObjectIndex);
  if (eng::is_true(isOccupied)) {
    if (collisionObject == eng::noone) count(-1);
    return;
  }
  const eng::ObjectIndex site = eng::objects().find("obj_Plot");
  if (eng::instance_exists(site)) {
    collisionPlot = instance_place(x, y, site);
    if (collisionPlot != eng::noone) return;
  }
  if (collisionObject != eng::noone) count(1);
}

void obj_BuildingObjectivePlot::destroy() {
  if (eng::is_true(isOccupied)) count(-1);
}

void obj_BuildingObjectivePlot::count(double change) {
  isOccupied = change > 0 ? 1 : 0;
  eng::each<obj_ObjectivePanel>([change](obj_ObjectivePanel& p) { p.buildingsOnPlots += change; });
}

}  // namespace game
