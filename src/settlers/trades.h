// The five trades of workers: what each carries, where it lives, how far it works from its
// target, its looks and its work effects.
#pragma once

#include "settlers/player_npc.h"

namespace game {

/// What sets a trade apart from the settler parent. A null text or a zero number keeps the
/// parent's value.
struct TradeTraits {
  const char* title;
  const char* desc;
  const char* resType;
  double gatheringRange;
  double strokesPerSecond;  ///< sets gatherTime
  const char* home;         ///< the hub object it lives in
  /// Two looks, each its walking, working and dying sprites.
  const char* looks[2][3];
  bool ownStartSpeed;  ///< resets to startSpeed each step, else to 2
};

/// The workers' shared create and step; its children are the trades.
class SettlerTrade : public obj_PlayerNPC {
 public:
  void create() override;
  void step() override;
  virtual const TradeTraits& traits() const = 0;
  /// Chips and tool sounds while working; most trades make none.
  virtual void working_effects() {}
};

class obj_Lumberjack : public SettlerTrade {
 public:
  const TradeTraits& traits() const override;
  void working_effects() override;
};

/// A fisherman; at the end of its cast it holds the last frame unless the whipTheFish cheat is on.
class obj_Fisherman : public SettlerTrade {
 public:
  const TradeTraits& traits() const override;
  void animation_end() override;
};

class obj_Farmer : public SettlerTrade {
 public:
  const TradeTraits& traits() const override;
};

/// A builder; its strokes take build time off plots and fill no load.
class obj_Builder : public SettlerTrade {
 public:
  const TradeTraits& traits() const override;
};

/// A miner; its resCount is the gold it carries home, paid when a block it works breaks.
class obj_Miner : public SettlerTrade {
 public:
  const TradeTraits& traits() const override;
  void working_effects() override;
};

/// Sets the settler's walking, working and dying sprites.
void scr_define_worker_art(obj_PlayerNPC& inst, eng::AssetIndex walk, eng::AssetIndex work,
                           eng::AssetIndex die);

}  // namespace game
