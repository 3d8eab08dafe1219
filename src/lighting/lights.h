// Light objects: the generic light and the short flash. The beams that follow their owners derive
// from obj_Light too.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

class obj_LightParent : public GameObject {};

/// Makes a static library light with its default settings where it stands; its creator destroys
/// it. The library light keeps the colour and alpha it was made with; what is written to the
/// instance later stays on the instance.
class obj_Light : public obj_LightParent {
 public:
  double light = -1;         ///< the library light
  double refreshStatic = 0;  ///< 1: the kinds that watch it rebuild their static light
  double fogMod = 2;         ///< the light's scale, applied one step after creation
  double color = 0;
  eng::AssetIndex sprite = -1;
  double rot = 0;
  double scale = 1;
  double shouldPulse = 0;  ///< above 0.5: the light's size pulses with the clock

  void create() override;
  void step() override;
  /// Draws nothing: the light is the library's.
  void draw() override {}
  /// The library light goes with the instance, also when the room ends.
  void cleanup() override;
  static void events(eng::EventTable<obj_Light>& t);
  void apply_scale();  ///< alarm 0
};

/// A short flash of light with a random tint: it lives irandom(3) + 5 steps.
class obj_Flash : public obj_Light {
 public:
  eng::InstanceId light = eng::noone;  ///< its own obj_Light instance (hides obj_Light::light)
  void create() override;
  void destroy() override;
  static void events(eng::EventTable<obj_Flash>& t);
  void expire() { instance_destroy(); }
};

/// The light of a Zezeru building: the generic light where it is made.
class obj_ZezeruLight : public obj_Light {};

/// A decorative glowing mushroom.
/// Stand-in: its glow comes with the map's light sources; it stands and draws only.
class obj_GlowMushroom : public GameObject {};

}  // namespace game
