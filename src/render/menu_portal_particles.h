// The portal effect of the story intro.
#pragma once

#include "engine/object.h"
#include "engine/particles.h"
#include "game/game_object.h"

namespace game {

/// A swirling, pulsing portal of glowing particles at the room's centre, whatever the instance's
/// position: flares stream outwards, turning as they fly, from a particle system of its own that
/// lives until the room ends.
class obj_MenuPortalParticles : public GameObject {
 public:
  eng::PartSystemId ps_PortalFront = 0;
  eng::PartTypeId part_PortalRim = 0;
  eng::PartEmitterId emitt = 0;

  void create() override;
  /// The stream swells and ebbs between 10 and 30 flares a step.
  void step() override;
  void room_end() override;
  /// Also frees the effect, so that an instance removed before the room ends leaves none behind.
  void destroy() override;

 private:
  void free_effect();
};

/// Flares streamed per step at `time_ms` of the clock: 10 to 30, one swell every pi x 500 ms.
double portal_rim_rate(double time_ms);

}  // namespace game
