// The markers that clear the fog of war over a place a cutscene shows.
#pragma once

#include "engine/object.h"
#include "game/game_object.h"
#include "render/fog_of_war.h"

namespace game {

/// Clears the fog around every 32-pixel cell of its rectangle when made, and goes a second later;
/// what it cleared stays clear.
class obj_FogReveal : public GameObject, public FowRevealer {
 public:
  void create() override;
  static void events(eng::EventTable<obj_FogReveal>& t);

 private:
  void expire() { instance_destroy(); }  ///< alarm 0
};

}  // namespace game
