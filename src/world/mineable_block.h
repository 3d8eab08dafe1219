// Mineable rocks: stone to dig out and a gold yield set when the rock is made.
#pragma once

#include "world/barrier.h"
#include "world/node_flags.h"

namespace game {

class obj_MineableBlock : public obj_RockWall, public NodeFlags {
 public:
  double stoneBank = 50;  ///< stone left
  double goldGive = 0;    ///< gold paid per stroke, always above 0 after Create
  double canMine = 1;     ///< above 0: the commander may mine it

  /// A plain rock yields 10 gold, or 25 with a chance of one in six.
  void create() override;
};

class obj_MineableBlockSoft : public obj_MineableBlock {
 public:
  /// 5 gold, or 15 with a chance of one in six.
  void create() override;
};

class obj_MineableBlockGold : public obj_MineableBlock {
 public:
  /// A rounded random number below 30, plus 40.
  void create() override;
};

}  // namespace game
