// Building plots: a building under construction, activated when its build time runs out.
#pragma once

#include "world/barrier.h"
#include "world/node_flags.h"

namespace game {

class obj_Plot : public obj_Barrier, public NodeFlags {
 public:
  double buildTime = 0;  ///< work left; each commander stroke takes 5
};

class obj_PlotPortal : public obj_Plot {};

}  // namespace game
