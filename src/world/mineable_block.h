// Mineable rock: rock walls that the commander and the miners wear down stroke by stroke. The
// strokes take stone, which the colony does not keep; a rock pays its gold only when it breaks,
// and leaves an open cell in the path grids behind.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "world/barrier.h"
#include "world/node_flags.h"

namespace game {

/// A plain rock: 50 stone, 10 gold, or 25 with a chance of one in six. Its four frames show how
/// worn it is. Children change only the values of Create.
class obj_MineableBlock : public obj_RockWall, public NodeFlags, public ShadowBoxSize {
 public:
  double stoneBank = 50;    ///< stone left; a stroke that leaves 0 or less breaks the rock
  double stoneStart = 50;   ///< the bank at creation, the measure of wear
  double stoneGive = 10;    ///< stone one stroke takes, before the gatherer's gatherMod
  double goldGive = 10;     ///< paid when the rock breaks; above 0 for every kind
  double canMine = 1;       ///< 0 from the moment it breaks
  double isSurrounded = 0;  ///< 1 while blocks close all four sides; miners never choose it
  double perc = 1;          ///< stoneBank / stoneStart, as last drawn

  /// The rock-wall set-up, the rock's values, and a floor tile under it for the ground it leaves.
  void create() override;
  /// Pays the gold (to the commander when the rock is his target, else to a miner within 48
  /// pixels of its centre, else to nobody), leaves the mountain chunks and has the rock shadow
  /// mesh rebuilt, then the rock wall's Destroy.
  void destroy() override;
  void draw() override;
  /// The commander's order to mine it: within reach and free, he starts; else the refusal sound.
  void right_released() override;
  static void events(eng::EventTable<obj_MineableBlock>& t);
  /// Alarm 11: the shadow and mountain chunks, then the surrounded test.
  void register_chunks();
  /// User event 0, after a stroke lowered the bank: breaks the rock when the bank is spent.
  void after_stroke();
};

/// Soft rock: 30 stone, 5 gold, or 15 with a chance of one in eleven.
class obj_MineableBlockSoft : public obj_MineableBlock {
 public:
  void create() override;
};

/// Gold rock: 40 to 70 gold.
class obj_MineableBlockGold : public obj_MineableBlock {
 public:
  void create() override;
};

/// A scope in which every active mineable block is taken away, each of the three kinds in turn,
/// before any is made again or anything else runs (a load clearing the map's rock): a block's
/// Destroy does not look for its neighbours to test them again, since each of them goes too and
/// nothing reads what it would have told them. It holds only until an instance is made.
class RockClearance {
 public:
  RockClearance();
  ~RockClearance();
  RockClearance(const RockClearance&) = delete;
  RockClearance& operator=(const RockClearance&) = delete;
  /// Whether a scope is held and nothing has been made since the outermost began.
  static bool holds();
};

/// Sets the rock's isSurrounded: 1 when an obj_Block (or a kind of it; mineable rock is none)
/// lies just beyond each of its four sides, else 0 and -1 is returned. Nothing for noone.
double scr_check_if_rock_is_surrounded(eng::InstanceId rock);

}  // namespace game
