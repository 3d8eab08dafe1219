// Seven small lights that show how an object makes and drives a light of the lighting library:
// one follows the mouse, one its own instance, one pulses, two stand still, a spot circles its
// start point and a simple light fades in and out. Nothing in the game makes them; a room places
// them by hand, with the lighting controller, whose library must be running when they are made.
// Each draws its icon at the instance; a left click on the icon removes all but the path light.
#pragma once

#include "engine/ids.h"
#include "game/game_object.h"

namespace game {

/// What every demonstration light holds.
class DemoLight : public GameObject {
 public:
  double color = 0;   ///< a random hue at full saturation and value
  double light = -1;  ///< the library light (a simple light for obj_lightsimple)

 protected:
  /// Draws the random colour: always the first draw of a light's create event.
  void pick_colour();
};

/// A demonstration light that a left click takes away, its library light first.
class ClickRemovedLight : public DemoLight {
 public:
  void left_pressed() override;
};

/// Follows the mouse; a click makes it shrink away over 30 steps.
class obj_light_mouse : public DemoLight {
 public:
  double lifetime = 0;  ///< steps left of the fade; 0 while none runs
  double spd = 0;       ///< the share of its way to the mouse it makes each step

  void create() override;
  void step() override;
  void left_pressed() override;
};

/// Keeps its light where the instance is; a click leaves it alone.
class obj_light_path : public DemoLight {
 public:
  void create() override;
  void step() override;
};

/// A point light whose size swings with the clock, all of them in step.
class obj_light_point : public ClickRemovedLight {
 public:
  eng::AssetIndex sprite = -1;
  double scal = 1;  ///< the current scale

  void create() override;
  void step() override;
};

/// A light made static, so its shadows are baked once; it never changes.
class StaticDemoLight : public ClickRemovedLight {
 public:
  eng::AssetIndex sprite = -1;

 protected:
  /// Makes the light of `shape` after the colour has been drawn.
  void make_light(eng::AssetIndex shape);
};

class obj_light_point_static : public StaticDemoLight {
 public:
  void create() override;
};

/// A static light of a random shape among the library's masks.
class obj_light_random_static : public StaticDemoLight {
 public:
  void create() override;
};

/// A spot light turning about its start point at a radius of 10 pixels, at a rate of its own.
class obj_light_spot : public ClickRemovedLight {
 public:
  eng::AssetIndex sprite = -1;
  double rot = 0;        ///< degrees
  double rot_speed = 0;  ///< degrees per microsecond

  void create() override;
  void step() override;
};

/// A simple light whose alpha swings between 0 and 1 every 2 pi seconds, each at its own phase.
class obj_lightsimple : public DemoLight {
 public:
  double intensity = 0;
  double alpha_d = 0;  ///< the phase of the pulse, in seconds

  void create() override;
  void step() override;
  void left_pressed() override;
};

}  // namespace game
