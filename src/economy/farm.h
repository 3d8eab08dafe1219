// Farms.
#pragma once

#include "construction/structure.h"
#include "engine/ids.h"

namespace game {

/// A one-cell field that lays crop tiles round itself and grows a crop through five stages (the
/// frame, 0 sown to 4 ripe). Farmers and the commander reap a ripe crop stroke by stroke; reaped
/// bare, it is cut back to the first stage and grows again, so it never runs out.
class obj_Farm : public obj_PlayerStructure {
 public:
  double maxFoodBank = 150;
  double foodBank = 150;  ///< food left in the crop; the commander's own stroke may overdraw it
  double foodGive = 45;   ///< food of one stroke, before the gatherer's gatherMod
  double growRate = 0;    ///< steps a stage, fixed when the field is made
  double emitRate = 0;    ///< steps between two looks for the ripe crop's sparkle
  int emit = -1;          ///< the sparkle's emitter, in P_System
  eng::InstanceId textEmitter = eng::noone;  ///< the floating text of the last own stroke

  void create() override;
  /// While ripe, the commander standing by a field being reaped is paid every two seconds.
  void step() override;
  /// The commander's order to reap: a ripe, free field within his reach.
  void right_released() override;
  void destroy() override;
  void room_end() override;
  static void events(eng::EventTable<obj_Farm>& t);
  /// Alarm 0: the crop grows a stage; ripe, the field is free to be claimed again.
  void grow();
  /// User event 0, after every stroke: a field reaped bare is cut back and planted again.
  void after_stroke();

 private:
  void sparkle();           ///< alarm 1
  void allow_own_stroke();  ///< alarm 2
  void lay_crop_tiles();
};

}  // namespace game
