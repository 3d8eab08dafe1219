// A light that rides on a moving owner and points where the owner faces: a carried torch or a
// searchlight tower's beam.
#pragma once

#include "engine/ids.h"
#include "lighting/lights.h"

namespace game {

/// Two library lights at one point: the cone (`light`) and a round glow (`circleLight`). Each step
/// the beam takes its owner's position and facing; each draw it puts both lights 20 pixels ahead
/// of the owner along that facing, so they trail the owner by one frame. It goes when its owner
/// does. Switching the lights on and off is the owner's business.
class Beam : public obj_Light {
 public:
  eng::InstanceId owner = eng::noone;  ///< set by the creator right after creating it
  double circleLight = -1;             ///< the glow, a library light

  void create() override;
  void step() override;
  void draw() override;
  void destroy() override;
  /// The room taking the beam away frees both lights as its destroy would.
  void cleanup() override;

 protected:
  /// `cone_scale`: the cone's size, the glow keeping its sprite's.
  explicit Beam(double cone_scale) : coneScale(cone_scale) {}

 private:
  void free_lights();
  double coneScale;
};

/// Switches both lights of the beam instance `beam` on or off; nothing when it is gone.
void set_beam_active(eng::InstanceId beam, bool on);

}  // namespace game
