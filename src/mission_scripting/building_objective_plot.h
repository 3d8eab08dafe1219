// The plots the level designers place for the objectives on which a building must stand.
#pragma once

#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// A plot for one of the player's buildings: the objective panel counts it in buildingsOnPlots
/// while its building stands on it.
/// Stand-in: the building it takes is the portal disabler, looked for once a second.
class obj_BuildingObjectivePlot : public GameObject {
 public:
  double isOccupied = 0;  ///< 1 while it is counted on the panel

  void create() override;
  /// A plot that goes while counted takes its count along.
  void destroy() override;
  static void events(eng::EventTable<obj_BuildingObjectivePlot>& t);

 private:
  void look();  ///< alarm 0
  void count(double change);
};

}  // namespace game
