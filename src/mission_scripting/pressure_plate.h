// Pressure plates and the hidden doors they open in rock walls.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// A floor plate held down while the commander stands on it or a movable stone lies on it; while
/// down it keeps its target door open, while up it keeps it closed.
class obj_PressurePlate : public GameObject {
 public:
  double down = 0;                     ///< 1 while pressed
  eng::InstanceId target = eng::noone;  ///< the door it drives

  void create() override;
  void step() override;
  static void fields(eng::FieldTable<obj_PressurePlate>& t);
};

/// A stretch of wall whose blocks leave play while the door is open and come back when it closes.
class hidden_door : public GameObject {
 public:
  double hidden = 0;    ///< asked for: 1 open, 0 closed
  double isHidden = 0;  ///< last applied

  void create() override;
  void step() override;
  static void fields(eng::FieldTable<hidden_door>& t);
};

}  // namespace game
