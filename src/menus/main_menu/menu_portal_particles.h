// The portal effect of the story intro.
#pragma once

#include "engine/particles.h"
#include "game/game_object.h"

namespace game {

/// A swirl of portal sparks in the middle of the view, from a particle system and emitter of its
/// own that it bursts every step and frees when it goes.
/// Stand-in: the intro's own portal look is not built yet; this is a ring of violet sparks.
class obj_MenuPortalParticles : public GameObject {
 public:
  eng::PartSystemId system = -1;
  eng::PartEmitterId emitter = -1;
  eng::PartTypeId spark = -1;

  void create() override;
  void step() override;
  void destroy() override;
  void room_end() override;

 private:
  void free_effect();
};

}  // namespace game
