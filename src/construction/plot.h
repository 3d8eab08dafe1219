// Building plots: a building under construction, activated when its build time runs out.
#pragma once

#include "engine/object.h"
#include "engine/runtime.h"
#include "world/barrier.h"
#include "world/node_flags.h"

namespace game {

class obj_TreeParent;
class obj_TreeThickBottom;
class obj_Fish;
class obj_MoveableStone;

/// A building under construction. It clears the trees, trunk blockers, fish and stones it
/// overlaps.
class obj_Plot : public obj_Barrier, public NodeFlags {
 public:
  double buildTime = 0;  ///< work left; each commander stroke takes 5

  static void events(eng::EventTable<obj_Plot>& t);

 private:
  template <class Cleared>
  void clear(Cleared& other) {
    eng::instance_destroy(other.id);
  }
};

class obj_PlotPortal : public obj_Plot {};

}  // namespace game
