// The objectives' building plots.
#include "mission_scripting/building_objective_plot.h"

#include "defences/defences.h"
#include "engine/collision.h"
#include "engine/math.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "missions/objective_panel.h"

namespace game {

// Each plot polls its own bounding box on alarm 0, every eng::room_speed steps, and tells the
// objective panels only about changes. create() starts the polling and look() re-arms it, while
// isOccupied remembers whether this plot has its one in buildingsOnPlots. destroy() uses the same
// flag to take that one back.
void obj_BuildingObjectivePlot::create() {
  isOccupied = 0;
  alarm[0] = eng::room_speed;
}

void obj_BuildingObjectivePlot::events(eng::EventTable<obj_BuildingObjectivePlot>& t) {
  t.alarm(0, &obj_BuildingObjectivePlot::look);
}

void obj_BuildingObjectivePlot::fields(eng::FieldTable<obj_BuildingObjectivePlot>& t) {
  t.field("targetObject", &obj_BuildingObjectivePlot::targetObject);
  t.field("refreshRate", &obj_BuildingObjectivePlot::refreshRate);
}

void obj_BuildingObjectivePlot::look() {
  const bool built = eng::collision_rectangle(bbox_left(), bbox_top(), bbox_right(), bbox_bottom(),
                                              eng::object_index_of<obj_PortalDisabler>(), false,
                                              true) != eng::noone;
  // Comparing with the remembered state counts a standing disabler once: found on three looks in a
  // row, it adds 1, then nothing, then nothing.
  if (built != eng::is_true(isOccupied)) count(built ? 1 : -1);
  alarm[0] = eng::room_speed;
}

void obj_BuildingObjectivePlot::destroy() {
  if (eng::is_true(isOccupied)) count(-1);
}

void obj_BuildingObjectivePlot::count(double change) {
  isOccupied = change > 0 ? 1 : 0;
  eng::each<obj_ObjectivePanel>([change](obj_ObjectivePanel& p) { p.buildingsOnPlots += change; });
}

}  // namespace game
