// Floating text (resource gains and costs, damage popups).
#pragma once

#include <string>

#include "engine/object.h"
#include "game/game_object.h"

namespace game {

/// Drifts up and to the right, fades after 30 steps and is gone after 45.
class obj_TextEmitter : public GameObject {
 public:
  std::string text;
  std::string resource;  ///< icon key: "health", "gold", "wood", "food" ...
  double color = 16777215;

  void create() override;
  void step() override;
  static void events(eng::EventTable<obj_TextEmitter>& t);
  void start_fading();
  void vanish() { instance_destroy(); }

  bool fading = false;
};

/// For each amount above 0, in the order gold, wood, food: a red "-amount" text at (x, y), each
/// next one 20 pixels lower. Returns 0.
double scr_cost_emitter(double x, double y, double gold, double wood, double food);

}  // namespace game
