// Shared set-up for the world objects' tests: the commander's room, the player's right-click on an
// instance, the colony's stock, and what the path and sight grids hold for a cell.
#pragma once

#include <string>

#include "enemy_command/controllers.h"
#include "engine/ds.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/motion.h"
#include "engine/rooms.h"
#include "engine/runtime.h"
#include "player/player_test_support.h"
#include "render/fog_of_war.h"
#include "world/psoldier_grid.h"

namespace game::test {

class WorldTest : public PlayerTest {
 protected:
  /// The player's right click on the middle of the instance's box, as the window reports it: the
  /// button goes down in one step and comes up in the next, whose mouse stage delivers the
  /// release to what lies under the pointer. Two steps.
  static void right_click(eng::InstanceId id) { click(id, eng::mb_right); }
  /// The same with the left button.
  static void left_click(eng::InstanceId id) { click(id, eng::mb_left); }
  static void click(eng::InstanceId id, int button) {
    point_at(id);
    eng::window_input::button_down(button);
    step();
    point_at(id);  // the view may have moved in the step
    eng::window_input::button_up(button);
    step();
  }
  /// The pointer over the middle of the instance's box, through view 0 as it stands now.
  static void point_at(eng::InstanceId id) {
    const eng::Instance* inst = eng::find_active(id);
    if (!inst) return;
    point_room((inst->bbox_left() + inst->bbox_right() + 1) / 2,
               (inst->bbox_top() + inst->bbox_bottom() + 1) / 2);
  }

  static double stock(const std::string& key) {
    return eng::ds_map_find_value(controller().itemMap, key).real();
  }

  /// Whether the cell holding (x, y) is closed in each of the path grids.
  struct Closed {
    bool enemies_all;    ///< the enemies' grid of every obstacle
    bool enemies_walls;  ///< the enemies' grid of obstacles that are not walls
    bool soldiers;
  };
  static Closed closed_at(double x, double y) {
    const double h = eng::floor(x / 32), v = eng::floor(y / 32);
    const auto& enemy = *eng::first<obj_EnemyAIController>();
    const auto& soldier = *eng::first<obj_PSoldierAIController>();
    return {eng::mp_grid_get_cell(enemy.blockgridDontAttackWalls, h, v) < 0,
            eng::mp_grid_get_cell(enemy.blockgridWalls, h, v) < 0,
            eng::mp_grid_get_cell(soldier.blockgridWalls, h, v) < 0};
  }
  /// The fog grid's value for the cell holding (x, y): 1 blocks sight, -1 was never touched.
  static double fog_at(double x, double y) {
    return eng::ds_grid_get(eng::first<obj_FoWController>()->fowGrid, eng::floor(x / 32),
                            eng::floor(y / 32))
        .real();
  }
};

}  // namespace game::test
