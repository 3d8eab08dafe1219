// Mission hints: a faint picture of a building to place, and a marker over a structure to
// upgrade; each shows in its mission stage and goes when the work is done or the stage passes.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "engine/value.h"
#include "game/game_object.h"
#include "render/fog_of_war.h"

namespace game {

class obj_Plot;

/// What the two ghosts share: hidden until their stage, a 20-step fade to 0.66, then a pulse
/// between 0.51 and 0.81; a small light and the fog cleared around them while they fade in.
class GhostBase : public GameObject, public FowRevealer {
 public:
  double stage = -1;     ///< the mission stage that shows it
  double lifeState = 0;  ///< 0 hidden, 1 fading in, 2 pulsing, 3 to be removed
  double stepCount = 0;  ///< steps spent pulsing
  eng::InstanceId light = eng::noone;

 protected:
  void create_ghost();
  void step_ghost();
  void draw_ghost(eng::AssetIndex sprite);
  void destroy_ghost();
  void appear_in_stage_zero();  ///< alarm 0
  void clear_fog();             ///< alarm 1, every quarter second
};

/// Where the player is meant to build: any plot laid on it removes it and runs its script.
class obj_BuildingGhost : public GhostBase {
 public:
  eng::Value executeScriptOnComplete = eng::noone;  ///< a script's name, or noone

  void create() override { create_ghost(); }
  void destroy() override { destroy_ghost(); }
  void step() override { step_ghost(); }
  void draw() override { draw_ghost(sprite_index); }
  static void events(eng::EventTable<obj_BuildingGhost>& t);
  static void fields(eng::FieldTable<obj_BuildingGhost>& t);
  void built_on(obj_Plot& plot);
};

/// Over a structure meant to be upgraded: gone once the nearest structure of its kind reaches
/// `minBuildingLevel`.
class obj_BuildingUpgradeGhost : public GhostBase {
 public:
  double minBuildingLevel = 2;
  double targetObjectIndex = eng::noone;  ///< the kind it watches

  void create() override;
  void destroy() override { destroy_ghost(); }
  void step() override { step_ghost(); }
  void draw() override;
  static void events(eng::EventTable<obj_BuildingUpgradeGhost>& t);
  static void fields(eng::FieldTable<obj_BuildingUpgradeGhost>& t);
  void watch_target();  ///< alarm 2, every half second
};

/// The ghosts follow the mission into `stage`: those of it fade in with their light, those of
/// earlier stages go.
void ghosts_enter_stage(double stage);

}  // namespace game
