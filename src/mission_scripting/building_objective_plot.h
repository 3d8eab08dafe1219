// The plots the level designers place for the objectives on which a building must stand.
#pragma once

#include <string>

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// A plot for one of the player's buildings: the objective panel counts it in buildingsOnPlots
/// while its building stands on it.
/// Stand-in: the building it takes is the portal disabler, looked for once a second.
class obj_BuildingObjectivePlot : public GameObject {
 public:
  std::string targetObject = "obj_PortalDisabler";  ///< the wanted building's object
  eng::ObjectIndex targetObjectIndex = eng::noone;   ///< looked up a step after creation
  double refreshRate = 0;                            ///< steps between looks
  double isOccupied = 0;  ///< 1 while it is counted on the panel
  eng::InstanceId collisionObject = eng::noone;  ///< the wanted building found on the spot
  eng::InstanceId collisionPlot = eng::noone;    ///< the construction plot found on the spot

  void create() override;
  /// A plot that goes while counted takes its count along.
  void destroy() override;
  static void events(eng::EventTable<obj_BuildingObjectivePlot>& t);
  static void fields(eng::FieldTable<obj_BuildingObjectivePlot>& t);

 private:
  void look();  ///< alarm 0
  void count(double change);
};

}  // namespace game
