// The health bar that floats over its owner in the world while the pointer is over the owner.
#pragma once

#include "engine/ids.h"
#include "engine/instance.h"
#include "game/game_object.h"

namespace game {

/// Made hidden by its owner, shown and hidden by the owner's mouse enter and leave, and destroyed
/// with the owner. It follows the owner and is as long as the owner's sprite is wide; it shows hp
/// against startHealth, red turning green as the owner is whole, 4 pixels high, its bottom middle
/// at the owner's position plus (xx, yy). It draws nothing while the controller hides the HUD.
class obj_HealthBar : public GameObject {
 public:
  eng::InstanceId master = eng::noone;
  double xx = 0, yy = 0;  ///< the bar's anchor from the master's position, pixels
  double width = 0, height = 0;

  void create() override;
  /// Follows the master; a bar whose master is gone goes too.
  void end_step() override;
  void draw() override;
};

/// The owner's hit points and full health (a structure's, a unit's, an enemy building's or a
/// wild animal's); false, leaving both, for an owner that has none.
bool scr_health_of(const eng::Instance* owner, double& hp, double& full);

}  // namespace game
