// Farms.
#pragma once

#include "construction/structure.h"
#include "world/node_flags.h"

namespace game {

/// A field: its crop grows through four pictures to the ripe one (4), is reaped stroke by
/// stroke and grows again.
class obj_Farm : public obj_PlayerStructure, public NodeFlags {
 public:
  double growRate = 0;  ///< steps for a crop to grow
  // A ripe field's crop, worked off stroke by stroke.
  // Stand-in: the field's own amounts and growth times come with the economy's buildings; these
  // are a fishing spot's amounts and four equal growth stages.
  double foodBank = 40;
  double foodGive = 5;
  double maxFoodBank = 40;
  /// A minute a crop, five seconds with the instantFarm cheat; alarm 0 counts each stage down.
  void create() override;
  static void events(eng::EventTable<obj_Farm>& t);
  /// Alarm 0: the crop grows a stage; ripe, the field is free to be worked again.
  void grow();
  /// User event 0, after every stroke: a field reaped bare is planted again.
  void after_stroke();
};

}  // namespace game
