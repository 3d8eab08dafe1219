// Friendly units: the parent of the five trades, refugees, soldiers, heroes and the scientist.
#pragma once

#include "construction/structure.h"
#include "engine/ids.h"

namespace game {

class obj_PlayerNPC : public obj_PlayerBuilding {
 public:
  double moveSpeed = 1;         ///< walking speed, pixels per step
  double lastImageSpeed = 0.5;  ///< the animation speed saved while the game is paused
  double blood_color = 255;     ///< the blood an explosion leaves: colour,
  double spread = 20;           ///< scatter radius (pixels)
  double number = 5;            ///< and most decals
  double dailyCost = 0;         ///< 1 once the unit has paid its famine charge

  // Gathering: a stroke every gatherTime steps (alarm 5) pays gatherMod times the node's yield
  // into the loads carried home.
  double gatherMod = 1;
  double gatherTime = 60;  ///< steps between strokes
  double canGather = 1;
  double resCount = 0;                       ///< the load carried home
  double resCount2 = 0;                      ///< the second load: food from a tree
  eng::InstanceId textEmitter = eng::noone;  ///< the floating text of the last stroke
};

/// A miner; its resCount is the gold it carries home.
class obj_Miner : public obj_PlayerNPC {};

/// A fisherman; at the end of its gathering animation it holds the last frame unless the
/// whipTheFish cheat is on.
class obj_Fisherman : public obj_PlayerNPC {
 public:
  eng::AssetIndex spriteGather = -1;
  void animation_end() override;
};

}  // namespace game
