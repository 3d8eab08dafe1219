// What the placement scripts leave on the instance that places (the commander, the map editor, the
// build panel's preview): they run in its context, and a later refusal reads them again.
#pragma once

#include "engine/ids.h"

namespace game {

struct PlacementFields {
  eng::InstanceId collideBarrier = eng::noone;  ///< the barrier the last check found, or noone
  eng::InstanceId collidePlayer = eng::noone;   ///< the commander, when the last check found him
  eng::InstanceId collideBuildingBlocker = eng::noone;
  eng::InstanceId collideGui = eng::noone;  ///< the button at the last clicked cell's centre
  double hasCash = 0;                       ///< 1 when the stock covered the last price asked
  eng::InstanceId plot = eng::noone;        ///< the plot of the last building placed
};

}  // namespace game
