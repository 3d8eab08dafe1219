// Light objects: the generic light (the flashes and the beams that follow their owners derive from
// it), the Zezeru light and the glowing mushroom.
#pragma once

#include "engine/ids.h"
#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// Groups every light source, so that one visit reaches them all.
class obj_LightParent : public GameObject {
 public:
  /// The library light this source holds itself; -1 for one that shines through a companion
  /// obj_Light, which is a light source of its own.
  virtual double held_light() const { return -1; }
};

/// Makes a static library light with the game's standard look where it stands: pale yellow, half
/// intensity, layer 2, shadow strength 0.6, at scale 2 until its first alarm gives it `fogMod`.
/// Its creator tunes it in the same event and destroys it with itself; the library light keeps the
/// colour and alpha it was made with, and what is written to the instance later stays on it.
class obj_Light : public obj_LightParent {
 public:
  double light = -1;  ///< the library light
  eng::AssetIndex sprite = -1;
  double color = 0;
  double fogMod = 2;  ///< the light's scale from its first alarm on; the fog of war reads it too
  double scale = 1;   ///< the pulse's base scale
  double shouldPulse = 0;    ///< above 0.5: the light's size pulses with the clock
  double refreshStatic = 0;  ///< 1: a shadow caster went, so the cached shadows are dropped

  double held_light() const override { return light; }
  void create() override;
  void step() override;
  /// Draws nothing: the light is the library's.
  void draw() override {}
  /// At room end the lighting controller's clear takes the library light instead.
  void destroy() override;
  static void events(eng::EventTable<obj_Light>& t);
  void apply_scale();  ///< alarm 0
};

/// An obj_Light at the centre of `owner`'s sprite.
eng::InstanceId make_companion_light(const eng::Instance& owner);
/// The library light of the obj_Light instance `light`; -1 when it is gone.
double library_light(eng::InstanceId light);
/// Destroys the light instance `light` when it still exists.
void destroy_companion_light(eng::InstanceId light);

/// The light of a Zezeru building, in the faction's cyan; it never changes after it is made.
class obj_ZezeruLight : public obj_LightParent {
 public:
  double light = -1;  ///< the library light
  double color = 0;

  double held_light() const override { return light; }
  void create() override;
  void draw() override {}
  void destroy() override;
};

/// A glowing mushroom of the map: its sprite, and a dim cyan companion light.
class obj_GlowMushroom : public GameObject {
 public:
  eng::InstanceId light = eng::noone;  ///< its obj_Light
  double color = 0;

  void create() override;
  void destroy() override;
};

}  // namespace game
