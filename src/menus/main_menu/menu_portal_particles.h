// The portal effect of the story intro.
#pragma once

#include "engine/particles.h"
#include "game/game_object.h"

namespace game {

/// A pulsing portal in the middle of the room: rim sparks stream out of the room's centre at a
/// rate that swells and ebbs with the clock, each bursting into a small explosion as it dies,
/// from a particle system and emitter of its own that it frees when it goes.
class obj_MenuPortalParticles : public GameObject {
 public:
  eng::PartSystemId system = -1;
  eng::PartEmitterId emitter = -1;
  eng::PartTypeId rim = -1;
  eng::PartTypeId explosion = -1;

  void create() override;
  void step() override;
  void destroy() override;
  void room_end() override;

 private:
  void free_effect();
};

/// Rim sparks streamed per step at `time_ms` of the clock: one swell every two seconds between
/// one and five.
double portal_rim_rate(double time_ms);

}  // namespace game
