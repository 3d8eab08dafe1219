// The enemy's planners: the path planner and the demon portal controller.
#pragma once

#include "enemy_command/portal_controller.h"
#include "engine/ids.h"
#include "engine/motion.h"
#include "engine/object.h"
#include "game/game_object.h"
#include "world/enemy_grid.h"

namespace game {

/// Plans the enemy battalions' paths four times a second (alarm 0) and counts the colony's
/// structures on its density grid every ten seconds (alarm 1).
/// Its path grids (EnemyPathGrids) span the room with a spare column and row past its edges.
class obj_EnemyAIController : public GameObject, public EnemyPathGrids {
 public:
  double densityBlockSize = 512;                ///< pixels on a side of a density cell
  eng::DsId densityGrid = -1;                   ///< structures counted in each block
  double densityResetTime = 300;                ///< steps between density counts
  double showDensityGrid = 0;                   ///< 1 draws the density grid over the map

  void create() override;
  void cleanup() override;
  void draw() override;
  static void events(eng::EventTable<obj_EnemyAIController>& t);

 private:
  /// Plans every battalion, then comes back in a quarter second.
  void plan();
  /// Counts the density, then comes back after densityResetTime.
  void recount();
};

/// Refreshes the controller's density grid from every structure and every portal spot's
/// portalPriority from the 3 x 3 blocks around it.
void scr_calculate_density(obj_EnemyAIController& self);

}  // namespace game
