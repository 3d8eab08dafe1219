// Light objects: the generic light and the searchlight's light. The flashes and the flashlight a
// unit carries derive from obj_Light too.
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

/// A searchlight's beam: it follows its owner's position and facing and goes when its owner does.
/// Stand-in: the spot and the halo of the beam come with the lighting library's shapes; it shines
/// as the generic light.
class obj_SearchlightLight : public obj_Light {
 public:
  eng::InstanceId owner = eng::noone;
  void create() override;
  void step() override;
};

/// The light of a Zezeru building: the generic light where it is made.
class obj_ZezeruLight : public obj_Light {};

/// A decorative glowing mushroom.
/// Stand-in: its glow comes with the map's light sources; it stands and draws only.
class obj_GlowMushroom : public GameObject {};

}  // namespace game
