// Building plots: a building under construction, activated when its work is done.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "world/barrier.h"
#include "world/node_flags.h"

namespace game {

class obj_TreeParent;
class obj_TreeThickBottom;
class obj_Fish;
class obj_MoveableStone;
class obj_GlowMushroom;
class obj_EnemyExplosion;
class obj_Enemy;

/// The site of a placed building, which waits deactivated in `buildTarget` until the plot's work
/// (in steps of a worker's gatherTime) is done; then the plot wakes it and removes itself. A plot
/// clears trees, trunk blockers, fish, stones and glowing mushrooms from its footprint, and an
/// enemy or an enemy explosion that touches it wipes it out with its building.
class obj_Plot : public obj_Barrier, public NodeFlags {
 public:
  eng::InstanceId buildTarget = eng::noone;  ///< the building under construction
  double initBuildTime = 0;                  ///< the plot's work, scaled by its width at alarm 0
  double buildTime = 0;                      ///< work still missing
  double maxTime = 0;                        ///< all its work: the progress bar's whole
  double finishedConstruction = 0;           ///< 1 once the building has been woken
  double faction = 0;

  void create() override;
  /// An unfinished building goes with the plot.
  void destroy() override;
  void step() override;
  void draw() override;
  /// The commander starts building it by hand when it is in his reach.
  void right_released() override;
  /// Demolish mode cancels it; nothing is refunded.
  void left_released() override;
  static void events(eng::EventTable<obj_Plot>& t);

  /// Alarm 0, the step after its creation: a plot that was given no building by then (one placed
  /// with the room) builds a wall, deactivated at once; then the work is scaled by the sprite's
  /// width in 32-pixel cells. A placement gives its building within the plot's creating event, so
  /// no wall is ever made for it to leave behind, closing its cell to the enemy for good.
  void settle();
  /// User event 0, after every stroke: completes the plot when its work is done or instantBuild
  /// is on.
  void check_completion();

 private:
  template <class Cleared>
  void clear(Cleared& other) {
    eng::instance_destroy(other.id);
  }
  template <class Enemy>
  void wiped_out(Enemy& /*enemy*/) {
    instance_destroy();
  }
};

/// The mission's portal plot: the old ascension portal is rebuilt at its middle over a long,
/// fixed work that its size does not scale. It is worked, clears its ground and falls to enemies
/// with its portal as any plot.
class obj_PlotPortal : public obj_Plot {
 public:
  void create() override;
  static void events(eng::EventTable<obj_PlotPortal>& t);

 private:
  void keep_work() {}  ///< alarm 0: the plot's scaling of the work does not apply
};

}  // namespace game
